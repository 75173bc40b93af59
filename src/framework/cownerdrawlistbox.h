// COwnerDrawListBox: a drag list whose rows its owner draws. The list box
// stays a list box (LBS_OWNERDRAWFIXED with LBS_HASSTRINGS): it keeps its
// strings, so keyboard, type-ahead, selection, drag and other programs'
// LB_GETTEXT work as ever; its owner draws each row from WM_DRAWITEM. The
// list adds what such rows need: a tooltip per row, a name per row that
// screen readers read, the owner's own messages posted to the list from
// any thread, and a word when the display scale changes.
#pragma once

#include "framework/cdraglistbox.h"
#include "framework/cstring.h"

#include <memory>
#include <string>

class CAccessibleRows;

class COwnerDrawListBox : public CDragListBox {
public:
    // What the owner tells of its rows, on the window's thread.
    class CRows {
    public:
        virtual ~CRows() = default;
        // The tooltip of row nIndex (lines apart by "\n"); empty for none.
        virtual CString RowTip(int nIndex) = 0;
        // What a screen reader reads for row nIndex.
        virtual CString RowName(int nIndex) = 0;
        // A message posted with PostToList (WM_APP and above) has come.
        virtual void OnPosted(UINT nMessage, WPARAM wParam, LPARAM lParam) = 0;
        // The list is drawn at another display scale from now on.
        virtual void OnScaleChanged() = 0;
    };

    COwnerDrawListBox() = default;
    ~COwnerDrawListBox();

    COwnerDrawListBox(const COwnerDrawListBox&) = delete;
    COwnerDrawListBox& operator=(const COwnerDrawListBox&) = delete;

    // Makes the list box of this handle a drag list whose rows pRows tells
    // of; FALSE when it cannot be made a drag list.
    BOOL MakeOwnerDrawList(HWND hWnd, CRows* pRows);

    // What the drawing of rows asks of the list box goes to the list box
    // itself, past the subclasses (see SendToListBox): a screen of rows asks
    // some tens of times.

    // How many rows the list box holds.
    int GetRowCount() const;
    // The text of row nIndex as the list box holds it; empty for a row it
    // does not have.
    CString GetRowText(int nIndex) const;
    // Where row nIndex is, in the list's client area; FALSE for a row the
    // list box does not have.
    BOOL GetRowRect(int nIndex, RECT* pRect) const;

    // The height of every row, in pixels.
    int GetRowHeight() const;
    void SetRowHeight(int nHeight) const;

    // The first row shown, and how many rows fit the list, the last in part.
    int GetTopIndex() const;
    int GetVisibleRowCount() const;

    // Draws row nIndex again, when it is in view; every row for -1.
    void RedrawRow(int nIndex) const;

    // Posts nMessage (WM_APP and above) to the list, for CRows::OnPosted;
    // safe from any thread. FALSE when the list is gone.
    BOOL PostToList(UINT nMessage, WPARAM wParam = 0, LPARAM lParam = 0) const;

private:
    static LRESULT CALLBACK SubclassProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR uIdSubclass, DWORD_PTR dwRefData);
    // Handles one message before the list box; FALSE leaves it to the list box.
    BOOL OnListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& lResult);

    // The tooltip follows the row under the pointer: shown when the pointer
    // rests on a row, taken down when it moves on, leaves, or the rows move.
    void TrackTip(POINT client);
    void OnLeave();
    void ShowTip();
    void HideTip();
    BOOL CreateTip();
    void Detach();

    CRows* m_pRows = nullptr;
    HWND m_hTip = nullptr;
    int m_nTipRow = -1;       // the row under the pointer
    BOOL m_bTracking = FALSE; // a rest of the pointer there is waited for
    BOOL m_bTipShown = FALSE;
    std::wstring m_wstrTip;                   // the text the tooltip shows
    CAccessibleRows* m_pAccessible = nullptr; // made when first asked for
};
