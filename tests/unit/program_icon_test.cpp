// The program's icon as the window, its caption and the notification area
// take it: the resource "ApplIcon" at the system's large and small sizes,
// the same shared icon at every call.
#include "dialog/program_icon.h"

#include <gtest/gtest.h>

namespace {

// The size of the icon's colour image, or 0 x 0 when it has none.
SIZE IconSize(HICON hIcon) {
    ICONINFO info{};
    SIZE size{0, 0};
    if (!GetIconInfo(hIcon, &info)) {
        return size;
    }
    BITMAP bitmap{};
    if (info.hbmColor != nullptr && GetObjectA(info.hbmColor, sizeof bitmap, &bitmap) != 0) {
        size = {bitmap.bmWidth, bitmap.bmHeight};
    }
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return size;
}

TEST(ProgramIcon, IsTheProgramsIconAtTheSystemsSizes) {
    struct Row {
        const char* name;
        HICON (*load)();
        int nWidthMetric;
        int nHeightMetric;
        HICON hExpected; // the icon as the resource gives it
    } kRows[] = {
        {"large", ProgramIcon, SM_CXICON, SM_CYICON,
         LoadIconA(GetModuleHandleA(nullptr), "ApplIcon")},
        {"small", ProgramSmallIcon, SM_CXSMICON, SM_CYSMICON,
         static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), "ApplIcon", IMAGE_ICON,
                                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                       LR_SHARED))},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        HICON hIcon = row.load();
        ASSERT_NE(hIcon, nullptr);
        EXPECT_EQ(hIcon, row.hExpected);
        EXPECT_EQ(row.load(), hIcon) << "a shared icon, the same at every call";
        SIZE size = IconSize(hIcon);
        EXPECT_EQ(size.cx, GetSystemMetrics(row.nWidthMetric));
        EXPECT_EQ(size.cy, GetSystemMetrics(row.nHeightMetric));
    }
}

} // namespace
