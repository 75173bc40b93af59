#include "support/pixels.h"

#include <algorithm>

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
    GdiFlush();
    pixels.assign(first, first + width * height);
    for (DWORD& pixel : pixels) {
        pixel &= 0x00FFFFFF;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixels;
}

} // namespace testing_support
