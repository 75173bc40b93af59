#include "framework/clistbox.h"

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

// The entry's text read in UTF-16 and converted to the program's character
// set; empty when there is no such entry.
CString CListBox::GetTextOfUnicodeBox(int nIndex) const {
    CString text;
    int nLength =
        static_cast<int>(::SendMessageW(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(nIndex), 0));
    if (nLength <= 0) {
        return text;
    }
    std::vector<wchar_t> wide(static_cast<size_t>(nLength) + 1);
    int nCopied = static_cast<int>(::SendMessageW(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(nIndex),
                                                  reinterpret_cast<LPARAM>(wide.data())));
    if (nCopied <= 0) {
        return text;
    }
    int nBytes =
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), nCopied, nullptr, 0, nullptr, nullptr);
    int nWritten = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), nCopied, text.GetBuffer(nBytes),
                                         nBytes, nullptr, nullptr);
    text.ReleaseBuffer(nWritten > 0 ? nWritten : 0);
    return text;
}

CString CListBox::GetText(int nIndex) const {
    // The list box of the visual-styles controls keeps its texts in UTF-16.
    // Asked in ANSI, the system converts on the way, and Wine does so in a
    // buffer of 512 characters that a longer entry overruns: ask it in UTF-16.
    if (::IsWindowUnicode(m_hWnd)) {
        return GetTextOfUnicodeBox(nIndex);
    }
    CString text;
    int nLength = GetTextLen(nIndex);
    if (nLength <= 0) {
        return text;
    }
    int nCopied = static_cast<int>(SendMessage(LB_GETTEXT, static_cast<WPARAM>(nIndex),
                                               reinterpret_cast<LPARAM>(text.GetBuffer(nLength))));
    text.ReleaseBuffer(nCopied > 0 ? nCopied : 0);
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
