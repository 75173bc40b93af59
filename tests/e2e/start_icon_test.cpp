// The caption of the real program's window shows the program's icon from the
// start: also while an error box of the start-up (a list on the command line
// that cannot be loaded) is on screen, before the start-up has finished.
// Across processes Wine answers no icon handle, so the test reads the screen.
#include "resource.h"
#include "support/pixels.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// How much of the program's 16-pixel image the left end of the window's
// caption shows now (0 to 1), at the place where it matches best.
double CaptionIconMatch(HWND window) {
    const int size = GetSystemMetrics(SM_CXSMICON);
    RECT rect{};
    GetWindowRect(window, &rect);
    const int width = 4 * size;
    const int height = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFIXEDFRAME);
    const std::vector<DWORD> shown =
        ScreenPixels({rect.left, rect.top, rect.left + width, rect.top + height});
    HICON icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), "ApplIcon", IMAGE_ICON, size, size, 0));
    const double match = BestIconMatch(shown, width, height, icon, size);
    DestroyIcon(icon);
    return match;
}

// The match once the caption shows the icon, or the last one seen after a
// few seconds.
double WaitForCaptionIcon(HWND window) {
    double match = 0;
    for (int i = 0; i < 50 && (match = CaptionIconMatch(window)) < 0.95; ++i) {
        Sleep(100);
    }
    return match;
}

TEST(StartIcon, CaptionShowsTheProgramIconAlsoUnderAStartUpErrorBox) {
    SavedFile settings{SettingsFilePath()};
    SavedWinIni winIni;
    SavedListFileType listFileType;
    TempDir dir;
    ProcessDriver program;
    ASSERT_TRUE(program.Start(QuenzarPath(), "\"" + dir.File("missing.qzr") + "\""));
    HWND box = program.WaitForBox(30000);
    ASSERT_NE(nullptr, box);
    HWND dialog = FindProcessWindow(program.ProcessId(), "Quenzar!");
    ASSERT_NE(nullptr, dialog);
    EXPECT_GE(WaitForCaptionIcon(dialog), 0.95) << "while the start-up's error box is up";
    program.AnswerBox(box, IDOK);

    ASSERT_NE(nullptr, program.WaitForWindow());
    EXPECT_GE(WaitForCaptionIcon(dialog), 0.95) << "after the box";
    program.PressButton(IDCANCEL);
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(0u, exitCode);
}

} // namespace
} // namespace testing_support
