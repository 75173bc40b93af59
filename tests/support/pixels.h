// Pixels of what GDI draws, for tests that look at the screen or an image.
#pragma once

#include <windows.h>

#include <functional>
#include <vector>

namespace testing_support {

// Runs draw on a 32-bit memory bitmap of this size, first filled with the
// background, and answers its pixels as 0x00RRGGBB, top row first.
std::vector<DWORD> DrawnPixels(int width, int height, DWORD background,
                               const std::function<void(HDC)>& draw);

} // namespace testing_support
