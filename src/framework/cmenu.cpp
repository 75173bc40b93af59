/*
 * Acts on a menu through m_hMenu, which is either a handle given to the object or the first pop-up
 * of a resource that LoadMenu loaded. Only m_hLoaded, the whole resource menu, is ever destroyed
 * here. FindCommand turns a command id into a position, which the insert calls take; the other
 * item calls go by the id itself.
 */
#include "framework/cmenu.h"

#include "framework/cwnd.h"

CMenu::~CMenu() {
    // The pop-up in m_hMenu needs no call of its own: DestroyMenu takes submenus down with their
    // menu.
    if (m_hLoaded != nullptr) {
        ::DestroyMenu(m_hLoaded);
    }
}

BOOL CMenu::LoadMenu(UINT nID) {
    HMENU hLoaded = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nID));
    if (hLoaded == nullptr) {
        return FALSE;
    }
    // The old menu goes only after the new one has loaded, so a failed load leaves the object
    // unchanged.
    if (m_hLoaded != nullptr) {
        ::DestroyMenu(m_hLoaded);
    }
    m_hLoaded = hLoaded;
    m_hMenu = ::GetSubMenu(hLoaded, 0);
    return TRUE;
}

int CMenu::FindCommand(UINT nID) const {
    // The count is -1 on failure; the loop is then skipped and the answer is -1.
    int nCount = ::GetMenuItemCount(m_hMenu);
    for (int i = 0; i < nCount; ++i) {
        if (::GetMenuItemID(m_hMenu, i) == nID) {
            return i;
        }
    }
    return -1;
}

BOOL CMenu::InsertItem(int nPosition, UINT nID, const char* pszText) const {
    // A position of -1 becomes the largest UINT, which together with MF_BYPOSITION appends the
    // item.
    return ::InsertMenuA(m_hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION | MF_STRING, nID,
                         pszText);
}

BOOL CMenu::InsertSeparator(int nPosition) const {
    return ::InsertMenuA(m_hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION | MF_SEPARATOR, 0,
                         nullptr);
}

BOOL CMenu::SetItemText(UINT nID, const char* pszText) const {
    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    // A text item from then on, whatever the item was.
    info.fMask = MIIM_FTYPE | MIIM_STRING;
    info.fType = MFT_STRING;
    info.dwTypeData = const_cast<char*>(pszText);
    // FALSE makes nID a command id rather than a position.
    return ::SetMenuItemInfoA(m_hMenu, nID, FALSE, &info);
}

void CMenu::CheckItem(UINT nID, BOOL bCheck) const {
    ::CheckMenuItem(m_hMenu, nID, MF_BYCOMMAND | (bCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CMenu::EnableItem(UINT nID, BOOL bEnable) const {
    ::EnableMenuItem(m_hMenu, nID, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

UINT CMenu::TrackPopupMenu(POINT screenPoint, const CWnd& owner) const {
    if (m_hMenu == nullptr) {
        return 0;
    }
    // TPM_RETURNCMD makes the call return the chosen id instead of a success flag, and
    // TPM_NONOTIFY keeps the menu from notifying the owner, so the command is sent below.
    UINT nCommand =
        static_cast<UINT>(::TrackPopupMenu(m_hMenu, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                           screenPoint.x, screenPoint.y, 0, owner.m_hWnd, nullptr));
    if (nCommand != 0) {
        // The message is sent, not posted: the owner has handled the command before this method
        // returns.
        owner.SendMessage(WM_COMMAND, MAKEWPARAM(nCommand, 0), 0);
    }
    return nCommand;
}
