#include "framework/clistbox.h"

#include "platform/code_pages.h"

#include <string>
#include <vector>

int CListBox::GetCount() const {
    return static_cast<int>(SendMessage(LB_GETCOUNT));
}

int CListBox::GetCurSel() const {
    return static_cast<int>(SendMessage(LB_GETCURSEL));
}

int CListBox::SetCurSel(int nIndex) const {
    return static_cast<int>(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(nIndex)));
}

int CListBox::AddString(const char* pszItem) const {
    return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pszItem)));
}

int CListBox::InsertString(int nIndex, const char* pszItem) const {
    return static_cast<int>(SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(nIndex),
                                        reinterpret_cast<LPARAM>(pszItem)));
}

int CListBox::DeleteString(int nIndex) const {
    return static_cast<int>(SendMessage(LB_DELETESTRING, static_cast<WPARAM>(nIndex)));
}

void CListBox::ResetContent() const {
    SendMessage(LB_RESETCONTENT);
}

int CListBox::GetTextLen(int nIndex) const {
    return static_cast<int>(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(nIndex)));
}

// The text is read as UTF-16 and converted here: with visual styles the list
// box is a Unicode control, and Wine's own ANSI translation of LB_GETTEXT for
// it reads past its buffer on long entries (seen from about 600 characters).
CString CListBox::GetText(int nIndex) const {
    CString text;
    int nWide =
        static_cast<int>(::SendMessageW(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
    if (nWide <= 0) {
        return text;
    }
    std::vector<wchar_t> wide(static_cast<size_t>(nWide) + 1);
    int nCopied = static_cast<int>(::SendMessageW(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex),
                                                  reinterpret_cast<LPARAM>(wide.data())));
    if (nCopied <= 0) {
        return text;
    }
    std::string bytes = platform::FromWide(wide.data(), static_cast<size_t>(nCopied));
    text = CString(bytes.data(), static_cast<int>(bytes.size()));
    return text;
}

int CListBox::InitStorage(int nItems, int nBytes) const {
    return static_cast<int>(
        SendMessage(LB_INITSTORAGE, static_cast<WPARAM>(nItems), static_cast<LPARAM>(nBytes)));
}

void CListBox::SetRedraw(BOOL bRedraw) const {
    SendMessage(WM_SETREDRAW, static_cast<WPARAM>(bRedraw));
    if (bRedraw) {
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    }
}
