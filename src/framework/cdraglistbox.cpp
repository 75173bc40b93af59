#include "framework/cdraglistbox.h"

#include <cstring>

BOOL CDragListBox::MakeDragList(HWND hWnd) {
    m_hWnd = hWnd;
    m_nDragged = -1;
    // Each form as CallWindowProcA and CallWindowProcW expect it.
    m_pfnListProc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    m_pfnListProcW = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
    return ::MakeDragList(hWnd);
}

// The drag list watches only the mouse and has no part in filling the list
// (through it 100,000 entries took 5 s in place of a quarter of a second).
LRESULT CDragListBox::SendToListBox(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (m_pfnListProc == nullptr) {
        return SendMessage(message, wParam, lParam);
    }
    return ::CallWindowProcA(m_pfnListProc, m_hWnd, message, wParam, lParam);
}

LRESULT CDragListBox::SendToListBoxW(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (m_pfnListProcW == nullptr) {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    return ::CallWindowProcW(m_pfnListProcW, m_hWnd, message, wParam, lParam);
}

BOOL CDragListBox::ReplaceContent(const std::vector<const char*>& texts) const {
    size_t nBytes = 0;
    for (const char* pszText : texts) {
        nBytes += std::strlen(pszText) + 1;
    }
    SetRedraw(FALSE); // a list box repaints on every addition otherwise
    BOOL bFilled =
        SendToListBox(LB_INITSTORAGE, texts.size(), static_cast<LPARAM>(nBytes)) != LB_ERRSPACE;
    if (bFilled) {
        SendToListBox(LB_RESETCONTENT, 0, 0);
        for (const char* pszText : texts) {
            if (SendToListBox(LB_INSERTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(pszText)) < 0) {
                bFilled = FALSE;
                break;
            }
        }
    }
    SetRedraw(TRUE); // and repaints once
    return bFilled;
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
