// CNotifyIcon: an icon of the notification area that belongs to a window
// and tells it of clicks by a message of its choice, with a notice (a
// balloon, which Windows 10 and 11 show as a toast) beside it.
#pragma once

#include <windows.h>

class CNotifyIcon {
public:
    CNotifyIcon() = default;
    ~CNotifyIcon();
    CNotifyIcon(const CNotifyIcon&) = delete;
    CNotifyIcon& operator=(const CNotifyIcon&) = delete;

    // Puts the icon up and shows the notice at once. The window receives
    // nCallbackMessage with wParam nID and lParam the event: a mouse message
    // over the icon, NIN_BALLOONUSERCLICK, NIN_BALLOONTIMEOUT (closed or
    // timed out) or NIN_BALLOONHIDE. FALSE when the system has no
    // notification area.
    BOOL ShowNotice(HWND hWnd, UINT nID, UINT nCallbackMessage, HICON hIcon, const char* pszTitle,
                    const char* pszText);

    // Takes the icon, and its notice, down; nothing when it is not up.
    void Remove();

    BOOL IsShown() const { return m_hWnd != nullptr; }

private:
    HWND m_hWnd = nullptr;
    UINT m_nID = 0;
};
