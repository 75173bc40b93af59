// CListBox: list-box messages over a control's handle.
#pragma once

#include "framework/cwnd.h"

class CListBox : public CWnd {
public:
    CListBox() = default;
    explicit CListBox(HWND hWnd) : CWnd(hWnd) {}

    int GetCount() const;
    int GetCurSel() const; // -1 when no entry is selected
    int SetCurSel(int nIndex) const;
    int AddString(const char* pszItem) const;
    int InsertString(int nIndex, const char* pszItem) const; // -1 appends
    int DeleteString(int nIndex) const;
    void ResetContent() const;
    // Moves entry nFrom, whose text is pszItem, so that it becomes entry nTo,
    // the others closing up behind it, and selects it there. The copy goes in
    // before the original leaves, so a list out of room keeps every entry:
    // then LB_ERRSPACE.
    int MoveString(int nFrom, int nTo, const char* pszItem) const;
    // Puts the text in place of entry nIndex and selects it; the entry is
    // kept as it was when the list is out of room (LB_ERRSPACE).
    int SetString(int nIndex, const char* pszItem) const;
    // The entry under a point of the screen; -1 when none is there.
    int ItemFromScreenPoint(POINT screenPoint) const;
    // The entry's rectangle in the list's client coordinates; LB_ERR when
    // there is no such entry.
    int GetItemRect(int nIndex, RECT* pRect) const;
    void SetRedraw(BOOL bRedraw) const;
};
