/*
 * Draws into a memory bitmap and works on the pixels that come out. Screen copies and icons both
 * go through DrawnPixels, so they share one layout, rows from the top with the high byte cleared,
 * and can be compared by index. The settling wait accepts any reader of pixels and polls it.
 */
#include "support/pixels.h"

#include <algorithm>
#include <utility>

namespace testing_support {

std::vector<DWORD> DrawnPixels(int width, int height, DWORD background,
                               const std::function<void(HDC)>& draw) {
    std::vector<DWORD> pixels;
    if (width <= 0 || height <= 0) {
        return pixels;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    auto* first = static_cast<DWORD*>(bits);
    std::fill(first, first + width * height, background);
    draw(dc);
    // GDI may batch drawing calls; the flush completes them before the bitmap's memory is read
    // directly.
    GdiFlush();
    pixels.assign(first, first + width * height);
    for (DWORD& pixel : pixels) {
        // The top byte carries no colour, and drawing may alter it; clearing it lets equal colours
        // compare equal.
        pixel &= 0x00FFFFFF;
    }
    // A bitmap still selected into a device context cannot be deleted, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

namespace {

// Marks where the icon drew nothing. An icon pixel of exactly this colour is left out too.
const DWORD kTransparent = 0x00FF00FF;

// Each channel may differ by up to 24: 0x10 and 0x28 match, 0x10 and 0x29 do not.
bool Near(DWORD a, DWORD b) {
    for (int shift : {0, 8, 16}) {
        if (abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) >
            24) {
            return false;
        }
    }
    return true;
}

} // namespace

// Tries each position where the icon fits whole and keeps the best share: 192 of 256 counted
// pixels alike give 0.75. An image smaller than the icon, or an icon that draws nothing, gives 0.
double BestIconMatch(const std::vector<DWORD>& image, int width, int height, HICON icon, int size) {
    const std::vector<DWORD> wanted = DrawnPixels(size, size, kTransparent, [&](HDC dc) {
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    });
    double best = 0;
    for (int y = 0; y + size <= height; ++y) {
        for (int x = 0; x + size <= width; ++x) {
            int counted = 0, same = 0;
            for (int row = 0; row < size; ++row) {
                for (int column = 0; column < size; ++column) {
                    DWORD pixel = wanted[static_cast<size_t>(row * size + column)];
                    if (pixel == kTransparent) {
                        continue;
                    }
                    ++counted;
                    same += Near(pixel, image[static_cast<size_t>((y + row) * width + x + column)]);
                }
            }
            if (counted > 0) {
                best = std::max(best, static_cast<double>(same) / counted);
            }
        }
    }
    return best;
}

bool WaitUntilPixelsSettle(const std::function<std::vector<DWORD>()>& read, DWORD stableMs,
                           DWORD timeoutMs) {
    std::vector<DWORD> last;
    DWORD stableSince = GetTickCount();
    // Unsigned subtraction keeps the elapsed time right when the tick count wraps to 0.
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(100)) {
        std::vector<DWORD> now = read();
        if (now != last) {
            last = std::move(now);
            // A change restarts the stable period: with stableMs 1000 and the last change seen at
            // 300 ms, true comes no sooner than 1300 ms.
            stableSince = GetTickCount();
        } else if (GetTickCount() - stableSince >= stableMs) {
            return true;
        }
    }
    return false;
}

std::vector<DWORD> ScreenPixels(const RECT& rect) {
    return DrawnPixels(rect.right - rect.left, rect.bottom - rect.top, 0, [&](HDC dc) {
        HDC screen = GetDC(nullptr);
        BitBlt(dc, 0, 0, rect.right - rect.left, rect.bottom - rect.top, screen, rect.left,
               rect.top, SRCCOPY);
        ReleaseDC(nullptr, screen);
    });
}

} // namespace testing_support
