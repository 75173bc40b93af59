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
    int GetTextLen(int nIndex) const;
    CString GetText(int nIndex) const;
    // Reserves room before a large fill.
    int InitStorage(int nItems, int nBytes) const;
    void SetRedraw(BOOL bRedraw) const;
};
