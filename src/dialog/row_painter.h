// CRowPainter: draws one row of the launch list: the entry's icon (a plain
// placeholder while it is looked up), the entry's text, cut in its middle
// when the row is too narrow for it, and at the row's end a mark of what the
// last Run did with it. A turned-off entry is drawn greyed, text and icon.
// Everything is drawn in the system's colours (selection, grey text, high
// contrast) and sized for the list's display scale and font.
#pragma once

#include "framework/cstring.h"
#include "launcher/entry_icon.h"
#include "listfile/launch_list.h"

#include <windows.h>

// What one row shows.
struct RowLook {
    CString strText; // the entry, without the mark of a turned-off one
    BOOL bTurnedOff = FALSE;
    EntryOutcome outcome = EntryOutcome::None;
    UINT nOutcomeValue = 0;           // the value of a start that did not start
    const EntryIcon* pIcon = nullptr; // null while the icon is looked up
};

class CRowPainter {
public:
    // The height of a row of the window's font (a list, or the dialog whose
    // font its list takes) at the window's display scale.
    static int RowHeightFor(HWND hWnd);

    // Takes the sizes of the list's rows, and the font their text is drawn
    // in, from the list's font and display scale (the font comes with the
    // scale: asked for once, not for every row).
    void Measure(HWND hList);

    int GetIconSize() const { return m_nIconSize; }
    int GetRowHeight() const { return m_nRowHeight; }

    // Draws the row the list asks for (or, with no row, its focus alone).
    void Draw(const DRAWITEMSTRUCT& item, const RowLook& row) const;

    // TRUE when the row is too narrow for the whole text, so that it is
    // drawn cut.
    BOOL IsTextCut(HWND hList, int nRowWidth, const RowLook& row) const;

private:
    // Where the text goes in a row of this rectangle.
    RECT TextPlace(const RECT& rcRow, const RowLook& row) const;
    void DrawIcon(HDC hdc, const RECT& rcRow, const RowLook& row, COLORREF crBack) const;
    void DrawMark(HDC hdc, const RECT& rcRow, const RowLook& row, BOOL bSelected,
                  COLORREF crText) const;

    int m_nIconSize = 16;
    int m_nRowHeight = 18;
    int m_nGap = 3;          // between the row's edge, the icon, the text and the mark
    HFONT m_hFont = nullptr; // the list's; not owned
};
