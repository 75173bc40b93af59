// CMenu: menu calls over a menu handle. A pop-up loaded from the program's
// resources belongs to the object and is destroyed with it; a handle the
// object is given, such as a window's system menu, stays the system's.
#pragma once

#include "framework/cobject.h"

#include <windows.h>

class CWnd;

class CMenu : public CObject {
public:
    CMenu() = default;
    explicit CMenu(HMENU hMenu) : m_hMenu(hMenu) {}
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Loads menu resource nID; its first pop-up becomes the menu. FALSE
    // when the resource is missing.
    BOOL LoadMenu(UINT nID);

    // The position of the item with this command id, or -1 when there is none.
    int FindCommand(UINT nID) const;

    // Inserts a text item or a separator at the position (-1: at the end).
    BOOL InsertItem(int nPosition, UINT nID, const char* pszText) const;
    BOOL InsertSeparator(int nPosition) const;

    // Gives the item with this command id a new text.
    BOOL SetItemText(UINT nID, const char* pszText) const;

    // Sets the check mark, and whether the item can be chosen (else it is greyed).
    void CheckItem(UINT nID, BOOL bCheck) const;
    void EnableItem(UINT nID, BOOL bEnable) const;

    // Shows the menu as a pop-up at the screen point, owned by the window,
    // and sends the window the command of the item chosen as a menu sends
    // it; answers that command, 0 when none was chosen.
    UINT TrackPopupMenu(POINT screenPoint, const CWnd& owner) const;

    HMENU m_hMenu = nullptr;

private:
    HMENU m_hLoaded = nullptr; // the resource's menu, when the object loaded one
};
