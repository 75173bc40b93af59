// CMenu: menu calls over a menu handle that the object does not own, such
// as a window's system menu.
#pragma once

#include "framework/cobject.h"

#include <windows.h>

class CMenu : public CObject {
public:
    CMenu() = default;
    explicit CMenu(HMENU hMenu) : m_hMenu(hMenu) {}

    // The position of the item with this command id, or -1 when there is none.
    int FindCommand(UINT nID) const;

    // Inserts a text item or a separator at the position (-1: at the end).
    BOOL InsertItem(int nPosition, UINT nID, const char* pszText) const;
    BOOL InsertSeparator(int nPosition) const;

    // Sets the check mark, and whether the item can be chosen (else it is greyed).
    void CheckItem(UINT nID, BOOL bCheck) const;
    void EnableItem(UINT nID, BOOL bEnable) const;

    // MF_CHECKED, MF_GRAYED, ... of the item, or (UINT)-1 when there is none.
    UINT GetItemState(UINT nID) const;

    HMENU m_hMenu = nullptr;
};
