// The display scale a window is drawn at, and the sizes the system gives
// for it: the program is per-monitor aware, so each window may have its own.
// The functions that tell the scale per window exist from Windows 10 1607
// on; before, every window has the system's scale.
#pragma once

#include <windows.h>

namespace platform {

// The dots per inch the window is drawn at: 96 at 100 %, 144 at 150 %.
UINT WindowDpi(HWND hWnd);

// The small icon size (the rows of lists, the caption) at that scale:
// 16 at 96 DPI, 24 at 144.
int SmallIconSize(UINT nDpi);

// A length of 96 DPI at this scale, rounded.
int ScaleToDpi(int nLength, UINT nDpi);

} // namespace platform
