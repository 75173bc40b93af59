/*
 * Puts up one notification-area icon with a notice and takes it down again. The window and the id
 * are recorded only once the icon has been added, so a non-null m_hWnd means that it is up; Remove
 * relies on this, and both ShowNotice and the destructor call it.
 */
#include "framework/cnotifyicon.h"

#include "platform/code_pages.h"
#include "platform/shell_services.h"

#include <cwchar>
#include <string>

namespace {

// The text as UTF-16 into a field of the icon's data, cut to fit.
template <size_t N> void CopyText(wchar_t (&field)[N], const char* pszText) {
    std::wstring text = platform::ToWide(pszText, lstrlenA(pszText));
    // One place is kept for the terminator: a field of 64 takes at most 63 units of the text.
    size_t nLength = text.size() < N - 1 ? text.size() : N - 1;
    wmemcpy(field, text.data(), nLength);
    field[nLength] = L'\0';
}

} // namespace

CNotifyIcon::~CNotifyIcon() {
    Remove();
}

BOOL CNotifyIcon::ShowNotice(HWND hWnd, UINT nID, UINT nCallbackMessage, HICON hIcon,
                             const char* pszTitle, const char* pszText) {
    // An icon already up is removed first, so the object never has two to keep track of.
    Remove();
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    data.hWnd = hWnd;
    data.uID = nID;
    data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_INFO;
    data.uCallbackMessage = nCallbackMessage;
    data.hIcon = hIcon;
    CopyText(data.szTip, pszTitle);
    CopyText(data.szInfoTitle, pszTitle);
    CopyText(data.szInfo, pszText);
    // The notice carries the program's own icon, large where the system
    // shows one.
    data.dwInfoFlags = NIIF_USER | NIIF_LARGE_ICON;
    data.hBalloonIcon = hIcon;
    if (!platform::NotifyIcon(NIM_ADD, &data)) {
        return FALSE;
    }
    m_hWnd = hWnd;
    m_nID = nID;
    return TRUE;
}

void CNotifyIcon::Remove() {
    if (m_hWnd == nullptr) {
        return;
    }
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof data;
    // Window and id together identify the icon, so they must be the pair it was added with.
    data.hWnd = m_hWnd;
    data.uID = m_nID;
    platform::NotifyIcon(NIM_DELETE, &data);
    m_hWnd = nullptr;
}
