/*
 * Looks SHChangeNotify up in shell32 at each call and sends the association notice, which names no
 * items and so passes two nulls; a failed lookup ends it silently.
 */
#include "platform/shell_notify.h"

#include <windows.h>
#include <shlobj.h>

namespace platform {

void NotifyAssociationsChanged() {
    using ChangeNotifyFunction = void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID);
    HMODULE hShell = ::LoadLibraryA("shell32.dll");
    if (hShell == nullptr) {
        return;
    }
    auto pfn = reinterpret_cast<ChangeNotifyFunction>(
        reinterpret_cast<void*>(::GetProcAddress(hShell, "SHChangeNotify")));
    if (pfn != nullptr) {
        pfn(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    }
}

} // namespace platform
