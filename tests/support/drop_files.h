// Real WM_DROPFILES handles, as a file manager makes them: a DROPFILES block
// in movable global memory followed by the ANSI names, each ended by a NUL,
// and one more NUL after the last.
#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace testing_support {

// A drop of these paths, in this order; null when no memory is left.
HDROP MakeDrop(const std::vector<std::string>& paths, POINT point = {10, 10});

// The same drop with UTF-16 names, as today's shells make it (the paths
// given in this program's code page).
HDROP MakeWideDrop(const std::vector<std::string>& paths);

// Sends the drop to the window as the shell does (the window owns it from
// then on and frees it with DragFinish) and returns when it is handled.
void DropFiles(HWND window, const std::vector<std::string>& paths);

// True once the handle has been freed, as DragFinish does.
bool DropFreed(HDROP drop);

} // namespace testing_support
