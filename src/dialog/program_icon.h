// The program's icon "ApplIcon", as the window, its caption and the
// notification area show it.
#pragma once

#include <windows.h>

// The icon at the system's size of large icons (a window's, Alt+Tab's).
HICON ProgramIcon();

// The icon's 16-pixel image at the system's size of small icons (a
// caption's, the notification area's), rather than the large one shrunk.
HICON ProgramSmallIcon();
