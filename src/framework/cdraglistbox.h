// CDragListBox: a list box whose entries the user drags to another place
// with the mouse, through the common controls' drag list. The list box
// sends its drag notifications to its parent as the message DragMessage();
// the parent hands each one to OnDragNotify, which draws the insert mark
// and, for a drop that moves an entry, says from where to where.
#pragma once

#include "framework/clistbox.h"

#include <commctrl.h>

#include <vector>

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

    // Replaces every entry by the texts, in order, with redraw off and room
    // reserved first, then repaints once. FALSE when the list box cannot
    // hold them all; it then holds some or none of them.
    BOOL ReplaceContent(const std::vector<const char*>& texts) const;

protected:
    // A message to the list box's own procedure, past the drag list's and
    // any later subclass's: for what only the list box answers (its
    // contents, its rows), which those never watch. A message through
    // subclasses costs a round trip to the system under some platforms
    // (about 0.2 ms a message measured under Wine, against 0.5 us past them).
    LRESULT SendToListBox(UINT message, WPARAM wParam, LPARAM lParam) const;
    // The same in UTF-16, the list box's own, for its texts.
    LRESULT SendToListBoxW(UINT message, WPARAM wParam, LPARAM lParam) const;

private:
    // The place a drop at this screen point inserts before: an entry's index,
    // the count below the last entry, -1 outside the list.
    int InsertionPoint(POINT screenPoint, BOOL bAutoScroll) const;
    // Draws the insert mark before entry nItem, or takes it away (-1).
    void ShowInsertMark(int nItem) const;

    int m_nDragged = -1; // the entry being dragged, -1 between drags
    // The list box's own procedure, as it was before the drag list, in its
    // 8-bit and its UTF-16 form.
    WNDPROC m_pfnListProc = nullptr;
    WNDPROC m_pfnListProcW = nullptr;
};
