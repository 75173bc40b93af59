#include "framework/cmenu.h"

#include "framework/cwnd.h"

CMenu::~CMenu() {
    if (m_hMenu != nullptr) {
        ::DestroyMenu(m_hMenu);
    }
}

BOOL CMenu::LoadMenu(UINT nID) {
    HMENU hMenu = ::LoadMenuA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(nID));
    if (hMenu == nullptr) {
        return FALSE;
    }
    if (m_hMenu != nullptr) {
        ::DestroyMenu(m_hMenu);
    }
    m_hMenu = hMenu;
    return TRUE;
}

void CMenu::EnableMenuItem(UINT nIDItem, BOOL bEnable) const {
    ::EnableMenuItem(::GetSubMenu(m_hMenu, 0), nIDItem,
                     MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

UINT CMenu::TrackPopupMenu(POINT screenPoint, const CWnd& owner) const {
    HMENU hPopup = ::GetSubMenu(m_hMenu, 0);
    if (hPopup == nullptr) {
        return 0;
    }
    UINT nCommand =
        static_cast<UINT>(::TrackPopupMenu(hPopup, TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                                           screenPoint.x, screenPoint.y, 0, owner.m_hWnd, nullptr));
    if (nCommand != 0) {
        owner.SendMessage(WM_COMMAND, MAKEWPARAM(nCommand, 0), 0);
    }
    return nCommand;
}
