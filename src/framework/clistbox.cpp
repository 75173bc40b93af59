/*
 * Puts typed calls over the list-box messages; the entries live in the control and nothing is
 * cached here. The simple calls hand back the control's own answer, so a negative value means
 * failure. MoveString and SetString are put together from an insertion, a deletion and a
 * selection, in that order, so a failed insertion leaves the list as it was.
 */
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

int CListBox::MoveString(int nFrom, int nTo, const char* pszItem) const {
    int nCount = GetCount();
    // Besides bad positions this keeps out -1, which InsertString would take as a request to
    // append.
    if (nFrom < 0 || nFrom >= nCount || nTo < 0 || nTo >= nCount) {
        return LB_ERR;
    }
    if (nFrom == nTo) {
        SetCurSel(nTo);
        return nTo;
    }
    // Moving down, the copy goes in after entry nTo, which then closes up.
    int nInserted = InsertString(nTo > nFrom ? nTo + 1 : nTo, pszItem);
    if (nInserted < 0) {
        return nInserted;
    }
    // The copy has shifted the entries after it. Moving 1 to 3 inserts at 4 and deletes 1, which
    // brings the copy back to 3; moving 3 to 1 inserts at 1, which pushes the original to 4, so 4
    // is deleted.
    DeleteString(nTo > nFrom ? nFrom : nFrom + 1);
    SetCurSel(nTo);
    return nTo;
}

int CListBox::SetString(int nIndex, const char* pszItem) const {
    // With -1 the text would be appended and the deletion below would then take out entry 0.
    if (nIndex < 0 || nIndex >= GetCount()) {
        return LB_ERR;
    }
    int nInserted = InsertString(nIndex, pszItem);
    if (nInserted < 0) {
        return nInserted;
    }
    // The new text pushed the old entry one place down: for nIndex 2 the old one is now 3.
    DeleteString(nIndex + 1);
    SetCurSel(nIndex);
    return nIndex;
}

int CListBox::ItemFromScreenPoint(POINT screenPoint) const {
    POINT client = screenPoint;
    RECT rcClient;
    // Points outside the client area are turned away first, because LB_ITEMFROMPOINT answers with
    // the nearest entry even for those.
    if (!::ScreenToClient(m_hWnd, &client) || !::GetClientRect(m_hWnd, &rcClient) ||
        !::PtInRect(&rcClient, client)) {
        return -1;
    }
    LRESULT found = SendMessage(LB_ITEMFROMPOINT, 0, MAKELPARAM(client.x, client.y));
    // The high word is set when the point lies beyond the last entry.
    if (HIWORD(found) != 0) {
        return -1;
    }
    return static_cast<int>(LOWORD(found));
}

int CListBox::GetItemRect(int nIndex, RECT* pRect) const {
    return static_cast<int>(
        SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(pRect)));
}

void CListBox::SetRedraw(BOOL bRedraw) const {
    SendMessage(WM_SETREDRAW, static_cast<WPARAM>(bRedraw));
    // Changes made while drawing was off were not painted, so the whole list is drawn again.
    if (bRedraw) {
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    }
}
