// CDragListBox: a list box whose entries the user drags to another place
// with the mouse, through the common controls' drag list. The list box
// sends its drag notifications to its parent as the message DragMessage();
// the parent hands each one to OnDragNotify, which draws the insert mark
// and, for a drop that moves an entry, says from where to where.
#pragma once

#include "framework/clistbox.h"

#include <commctrl.h>

class CDragListBox : public CListBox {
public:
    CDragListBox() = default;

    // Makes the list box of this handle a drag list; FALSE when it cannot.
    BOOL MakeDragList(HWND hWnd);

    // The number of the drag list's notification message.
    static UINT DragMessage();

    // What one notification came to: the answer the list box expects and,
    // for a drop that moves an entry, the entry and its new place.
    struct DragResult {
        LRESULT lResult = 0;
        int nFrom = -1;
        int nTo = -1;
        BOOL Moves() const { return nFrom >= 0 && nTo >= 0 && nFrom != nTo; }
    };
    DragResult OnDragNotify(const DRAGLISTINFO& info);

    // While it lives, messages to the list go straight to the list box's
    // own procedure, past the drag list's, which has no part in filling or
    // reading the list: for large loads and saves. The drag list's
    // bookkeeping on every message makes each one cost about 20 times the
    // list box's own under Wine.
    class CBulkAccess {
    public:
        explicit CBulkAccess(const CDragListBox& list);
        ~CBulkAccess();
        CBulkAccess(const CBulkAccess&) = delete;
        CBulkAccess& operator=(const CBulkAccess&) = delete;

    private:
        HWND m_hWnd = nullptr; // null when nothing was changed
        LONG_PTR m_pfnDragProc = 0;
    };

private:
    // The place a drop at this screen point inserts before: an entry's index,
    // the count below the last entry, -1 outside the list.
    int InsertionPoint(POINT screenPoint, BOOL bAutoScroll) const;
    // Draws the insert mark before entry nItem, or takes it away (-1).
    void ShowInsertMark(int nItem) const;

    int m_nDragged = -1; // the entry being dragged, -1 between drags
    // The list box's own procedure and the drag list's in front of it.
    LONG_PTR m_pfnListProc = 0;
    LONG_PTR m_pfnDragProc = 0;
};
