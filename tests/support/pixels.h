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

// The share (0 to 1) of the icon's opaque pixels, drawn at size x size, that
// the image (width x height, as DrawnPixels gives) shows alike at the place
// where it matches best.
double BestIconMatch(const std::vector<DWORD>& image, int width, int height, HICON icon, int size);

// The screen's pixels in the rectangle, 0x00RRGGBB, top row first.
std::vector<DWORD> ScreenPixels(const RECT& rect);

// Reads the pixels every 100 ms until they stay as they are for stableMs
// (whatever comes late, such as the icons of a list's rows, has been drawn);
// false when they keep changing for timeoutMs.
bool WaitUntilPixelsSettle(const std::function<std::vector<DWORD>()>& read, DWORD stableMs = 1000,
                           DWORD timeoutMs = 20000);

} // namespace testing_support
