// The program's icon "ApplIcon": the classic 16 and 32 pixel images and the
// 48 and 256 pixel 32-bit images of the same design, each drawn as it is.
#include <gtest/gtest.h>

#include "support/pixels.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

#pragma pack(push, 2)
// Laid over the resource's bytes as they stand, so the 2-byte packing matters: an entry takes 14
// bytes, where default alignment would pad it to 16 and every entry after the first would be read
// from the wrong place.
struct GroupIconEntry {
    BYTE bWidth;
    BYTE bHeight;
    BYTE bColorCount;
    BYTE bReserved;
    WORD wPlanes;
    WORD wBitCount;
    DWORD dwBytesInRes;
    // The ID of the separate resource that holds this image's pixels; ImageOfSize looks it up.
    WORD nID;
};
struct GroupIconHeader {
    WORD idReserved;
    WORD idType;
    WORD idCount;
};
#pragma pack(pop)

// The pointer leads into the loaded module's own resource data, so nobody frees it. It is null
// when the module has no such icon.
const BYTE* GroupIcon() {
    HMODULE module = GetModuleHandleA(nullptr);
    HRSRC found = FindResourceA(module, "ApplIcon", MAKEINTRESOURCEA(14)); // RT_GROUP_ICON
    return found ? static_cast<const BYTE*>(LockResource(LoadResource(module, found))) : nullptr;
}

std::vector<GroupIconEntry> Images() {
    const BYTE* group = GroupIcon();
    if (group == nullptr) {
        return {};
    }
    const auto* header = reinterpret_cast<const GroupIconHeader*>(group);
    // The entries follow the 6-byte header directly, and idCount says how many there are. They are
    // copied out in the order of the resource.
    const auto* first = reinterpret_cast<const GroupIconEntry*>(group + sizeof(GroupIconHeader));
    return std::vector<GroupIconEntry>(first, first + header->idCount);
}

// The image of exactly this size, as an icon of its own.
HICON ImageOfSize(int size) {
    for (const GroupIconEntry& entry : Images()) {
        // A byte cannot hold 256, so the format stores that width as 0.
        int width = entry.bWidth == 0 ? 256 : entry.bWidth;
        if (width != size) {
            continue;
        }
        HMODULE module = GetModuleHandleA(nullptr);
        HRSRC found = FindResourceA(module, MAKEINTRESOURCEA(entry.nID), MAKEINTRESOURCEA(3));
        if (found == nullptr) {
            return nullptr;
        }
        auto* bits = static_cast<BYTE*>(LockResource(LoadResource(module, found)));
        // Makes a new icon, which the caller must release with DestroyIcon.
        return CreateIconFromResourceEx(bits, SizeofResource(module, found), TRUE, 0x00030000, size,
                                        size, LR_DEFAULTCOLOR);
    }
    return nullptr;
}

enum class Colour { Teal, Yellow, Red, Black, Other };

// Each channel may be off by up to 47, which allows for blended or rounded colours: (40, 100, 150)
// still counts as teal, being off by 40, 28 and 22. The four ranges do not overlap, so the order
// of the checks does not affect the result.
Colour Classify(DWORD pixel) {
    int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
    auto IsNear = [&](int R, int G, int B) {
        return abs(r - R) < 48 && abs(g - G) < 48 && abs(b - B) < 48;
    };
    if (IsNear(0, 128, 128)) {
        return Colour::Teal;
    }
    if (IsNear(255, 255, 0)) {
        return Colour::Yellow;
    }
    if (IsNear(128, 0, 0)) {
        return Colour::Red;
    }
    return IsNear(0, 0, 0) ? Colour::Black : Colour::Other;
}

// The icon drawn on a magenta square of its size, pixels 0x00RRGGBB.
std::vector<DWORD> Draw(HICON icon, int size) {
    // Magenta classifies as Other, so a transparent pixel at a checked point shows up as a
    // mismatch instead of passing for one of the design's colours.
    return testing_support::DrawnPixels(size, size, 0x00FF00FF, [&](HDC dc) {
        DrawIconEx(dc, 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
    });
}

TEST(ApplIcon, HoldsThe16And32ImagesAndThe48And256ImagesIn32Bits) {
    std::vector<std::string> found;
    for (const GroupIconEntry& entry : Images()) {
        found.push_back(std::to_string(entry.bWidth == 0 ? 256 : entry.bWidth) + "x" +
                        std::to_string(entry.bHeight == 0 ? 256 : entry.bHeight) + "/" +
                        std::to_string(entry.wBitCount));
    }
    // The vectors are compared in order, so rearranging the images in the resource fails this test
    // as well.
    EXPECT_EQ(found, (std::vector<std::string>{"32x32/4", "16x16/4", "48x48/32", "256x256/32"}));
}

// Each image shows the same design: a yellow disc on teal, a dark red
// arrowhead pointing up and a black stem. Points are given on the 32 grid.
TEST(ApplIcon, EveryImageShowsTheSameDesign) {
    // Halves pick a pixel between grid lines at the larger sizes. The point (16, 2.5) becomes (8,
    // 1) at 16 pixels, (24, 3) at 48 and (128, 20) at 256, as the cast drops the fraction.
    const struct {
        double x, y;
        Colour colour;
    } kPoints[] = {
        {1, 1, Colour::Teal},    {30.5, 30.5, Colour::Teal}, {16, 16, Colour::Red},
        {16, 26, Colour::Black}, {7, 16, Colour::Yellow},    {21, 8, Colour::Yellow},
        {16, 2.5, Colour::Teal},
    };
    for (int size : {16, 32, 48, 256}) {
        SCOPED_TRACE(size);
        HICON icon = ImageOfSize(size);
        ASSERT_NE(icon, nullptr);
        ICONINFO iconInfo{};
        ASSERT_TRUE(GetIconInfo(icon, &iconInfo));
        BITMAP colour{};
        GetObjectA(iconInfo.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, size);
        // GetIconInfo hands out copies of both bitmaps, which the caller has to delete; the icon
        // itself stays usable for drawing.
        DeleteObject(iconInfo.hbmColor);
        DeleteObject(iconInfo.hbmMask);
        std::vector<DWORD> pixels = Draw(icon, size);
        for (const auto& point : kPoints) {
            int x = static_cast<int>(point.x * size / 32),
                y = static_cast<int>(point.y * size / 32);
            SCOPED_TRACE("at " + std::to_string(x) + "," + std::to_string(y));
            // Pixels are indexed row by row from the top: at size 32 the point (16, 26) is element
            // 26 * 32 + 16 = 848. The casts to int let a failure print the colours as numbers.
            EXPECT_EQ(static_cast<int>(Classify(pixels[static_cast<size_t>(y * size + x)])),
                      static_cast<int>(point.colour));
        }
        DestroyIcon(icon);
    }
}

} // namespace
