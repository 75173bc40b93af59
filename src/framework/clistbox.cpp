#include "framework/clistbox.h"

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

CString CListBox::GetText(int nIndex) const {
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
