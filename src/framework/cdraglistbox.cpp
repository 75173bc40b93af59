#include "framework/cdraglistbox.h"

BOOL CDragListBox::MakeDragList(HWND hWnd) {
    m_hWnd = hWnd;
    m_nDragged = -1;
    m_pfnListProc = ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC);
    if (!::MakeDragList(hWnd)) {
        m_pfnListProc = 0;
        return FALSE;
    }
    m_pfnDragProc = ::GetWindowLongPtrW(hWnd, GWLP_WNDPROC);
    return TRUE;
}

CDragListBox::CBulkAccess::CBulkAccess(const CDragListBox& list) {
    // Only the drag list's own procedure is stepped past, never one put in
    // front of it since.
    if (list.m_pfnListProc == 0 || list.m_pfnDragProc == list.m_pfnListProc ||
        ::GetWindowLongPtrW(list.m_hWnd, GWLP_WNDPROC) != list.m_pfnDragProc) {
        return;
    }
    m_hWnd = list.m_hWnd;
    m_pfnDragProc = ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, list.m_pfnListProc);
}

CDragListBox::CBulkAccess::~CBulkAccess() {
    if (m_hWnd != nullptr) {
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, m_pfnDragProc);
    }
}

UINT CDragListBox::DragMessage() {
    // DRAGLISTMSGSTRING, the name the common controls register it under.
    static const UINT s_nMessage = ::RegisterWindowMessageA("commctrl_DragListMsg");
    return s_nMessage;
}

int CDragListBox::InsertionPoint(POINT screenPoint, BOOL bAutoScroll) const {
    int nItem = ::LBItemFromPt(m_hWnd, screenPoint, bAutoScroll);
    if (nItem >= 0) {
        return nItem;
    }
    // Below the last entry, inside the list, is the end of the list.
    POINT client = screenPoint;
    RECT rcClient;
    if (!::ScreenToClient(m_hWnd, &client) || !::GetClientRect(m_hWnd, &rcClient) ||
        !::PtInRect(&rcClient, client)) {
        return -1;
    }
    int nCount = GetCount();
    RECT rcLast;
    if (nCount > 0 &&
        SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nCount - 1),
                    reinterpret_cast<LPARAM>(&rcLast)) != LB_ERR &&
        client.y >= rcLast.bottom) {
        return nCount;
    }
    return -1;
}

void CDragListBox::ShowInsertMark(int nItem) const {
    // The mark is drawn on the parent, beside the list; none after the last
    // entry, where the list has no item to draw it at.
    ::DrawInsert(::GetParent(m_hWnd), m_hWnd, nItem < GetCount() ? nItem : -1);
}

CDragListBox::DragResult CDragListBox::OnDragNotify(const DRAGLISTINFO& info) {
    DragResult result;
    switch (info.uNotification) {
    case DL_BEGINDRAG:
        // A press on an entry starts a drag; one below the entries does not.
        m_nDragged = ::LBItemFromPt(m_hWnd, info.ptCursor, FALSE);
        result.lResult = m_nDragged >= 0;
        break;
    case DL_DRAGGING: {
        int nPlace = InsertionPoint(info.ptCursor, TRUE);
        ShowInsertMark(nPlace);
        result.lResult = nPlace >= 0 ? DL_MOVECURSOR : DL_STOPCURSOR;
        break;
    }
    case DL_DROPPED: {
        int nPlace = InsertionPoint(info.ptCursor, FALSE);
        ShowInsertMark(-1);
        if (m_nDragged >= 0 && nPlace >= 0) {
            // Inserted before entry nPlace: further down, the entry's own
            // place closes up first.
            result.nFrom = m_nDragged;
            result.nTo = nPlace > m_nDragged ? nPlace - 1 : nPlace;
        }
        m_nDragged = -1;
        break;
    }
    case DL_CANCELDRAG:
    default:
        ShowInsertMark(-1);
        m_nDragged = -1;
        break;
    }
    return result;
}
