// CMenu: a pop-up menu loaded from the program's resources, shown at a
// point of the screen; the menu is destroyed with the object.
#pragma once

#include "framework/cobject.h"

#include <windows.h>

class CWnd;

class CMenu : public CObject {
public:
    CMenu() = default;
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Loads menu resource nID; its first pop-up is the one shown. FALSE
    // when the resource is missing.
    BOOL LoadMenu(UINT nID);

    // Greys the item of this command, or gives it back.
    void EnableMenuItem(UINT nIDItem, BOOL bEnable) const;

    // Shows the pop-up at the screen point, owned by the window, and sends
    // the window the command of the item chosen as a menu sends it; answers
    // that command, 0 when none was chosen.
    UINT TrackPopupMenu(POINT screenPoint, const CWnd& owner) const;

private:
    HMENU m_hMenu = nullptr;
};
