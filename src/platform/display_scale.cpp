/*
 * Answers scale questions with the per-window DPI functions where user32 has them, and falls back
 * to system-wide values elsewhere. The functions are looked up at run time, once each, so the
 * program also starts on systems without them.
 */
#include "platform/display_scale.h"

#include "platform/system_library.h"

namespace platform {

namespace {

using DpiForWindowFunction = UINT(WINAPI*)(HWND);
using MetricsForDpiFunction = int(WINAPI*)(int, UINT);

// The system's scale, which every window has where the system tells no
// scale of its own.
UINT SystemDpi() {
    HDC hdc = ::GetDC(nullptr);
    int nDpi = hdc != nullptr ? ::GetDeviceCaps(hdc, LOGPIXELSY) : 96;
    if (hdc != nullptr) {
        ::ReleaseDC(nullptr, hdc);
    }
    return nDpi > 0 ? static_cast<UINT>(nDpi) : 96;
}

} // namespace

UINT WindowDpi(HWND hWnd) {
    static const auto pfn =
        LoadSystemFunction<DpiForWindowFunction>("user32.dll", "GetDpiForWindow");
    // GetDpiForWindow gives 0 for an invalid window, which leads to the system scale just as a
    // null window does.
    UINT nDpi = pfn != nullptr && hWnd != nullptr ? pfn(hWnd) : 0;
    return nDpi != 0 ? nDpi : SystemDpi();
}

int SmallIconSize(UINT nDpi) {
    static const auto pfn =
        LoadSystemFunction<MetricsForDpiFunction>("user32.dll", "GetSystemMetricsForDpi");
    int nSize = pfn != nullptr ? pfn(SM_CXSMICON, nDpi) : 0;
    if (nSize <= 0) {
        // GetSystemMetrics answers at the system's scale, so its value is converted: 20 pixels at
        // 120 DPI become 24 at 144.
        nSize = ::MulDiv(::GetSystemMetrics(SM_CXSMICON), static_cast<int>(nDpi),
                         static_cast<int>(SystemDpi()));
    }
    return nSize > 0 ? nSize : ScaleToDpi(16, nDpi);
}

int ScaleToDpi(int nLength, UINT nDpi) {
    // MulDiv rounds to the nearest whole number and keeps a 64-bit product in between: 15 at 144
    // DPI is 22.5 and gives 23.
    return ::MulDiv(nLength, static_cast<int>(nDpi), 96);
}

} // namespace platform
