#include "framework/cmenu.h"

int CMenu::FindCommand(UINT nID) const {
    int nCount = ::GetMenuItemCount(m_hMenu);
    for (int i = 0; i < nCount; ++i) {
        if (::GetMenuItemID(m_hMenu, i) == nID) {
            return i;
        }
    }
    return -1;
}

BOOL CMenu::InsertItem(int nPosition, UINT nID, const char* pszText) const {
    return ::InsertMenuA(m_hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION | MF_STRING, nID,
                         pszText);
}

BOOL CMenu::InsertSeparator(int nPosition) const {
    return ::InsertMenuA(m_hMenu, static_cast<UINT>(nPosition), MF_BYPOSITION | MF_SEPARATOR, 0,
                         nullptr);
}

void CMenu::CheckItem(UINT nID, BOOL bCheck) const {
    ::CheckMenuItem(m_hMenu, nID, MF_BYCOMMAND | (bCheck ? MF_CHECKED : MF_UNCHECKED));
}

void CMenu::EnableItem(UINT nID, BOOL bEnable) const {
    ::EnableMenuItem(m_hMenu, nID, MF_BYCOMMAND | (bEnable ? MF_ENABLED : MF_GRAYED));
}

UINT CMenu::GetItemState(UINT nID) const {
    return ::GetMenuState(m_hMenu, nID, MF_BYCOMMAND);
}
