#include "platform/windows_version.h"

#include <windows.h>

namespace platform {

namespace {

// The structure RtlGetVersion fills in (OSVERSIONINFOW).
using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);

} // namespace

// RtlGetVersion gives the version the system really is, unlike GetVersionEx,
// whose answer depends on the manifest; ntdll is in every process.
bool IsWindows10OrLater() {
    HMODULE hNtdll = ::GetModuleHandleA("ntdll.dll");
    if (hNtdll == nullptr) {
        return false;
    }
    const auto pfn = reinterpret_cast<RtlGetVersionFunction>(
        reinterpret_cast<void*>(::GetProcAddress(hNtdll, "RtlGetVersion")));
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    if (pfn == nullptr || pfn(&info) != 0) {
        return false;
    }
    return info.dwMajorVersion >= 10;
}

} // namespace platform
