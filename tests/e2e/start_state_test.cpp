// The show state Windows hands the program decides how its dialog appears.
// The icon is checked by the in-process tests: across processes Wine answers
// neither the window class's icon (GetClassLongPtr fails with an invalid
// handle) nor, for a class icon, WM_GETICON.
#include "resource.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

TEST(StartState, DialogTakesTheShowState) {
    SavedFile settings{SettingsFilePath()};
    SavedWinIni winIni;
    SavedListFileType listFileType;
    struct Case {
        WORD show;
        const char* name;
        bool iconic;
    } cases[] = {{SW_SHOWNORMAL, "SW_SHOWNORMAL", false},
                 {SW_SHOWMINNOACTIVE, "SW_SHOWMINNOACTIVE", true},
                 {SW_SHOWMINIMIZED, "SW_SHOWMINIMIZED", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProcessDriver program;
        ASSERT_TRUE(program.Start(QuenzarPath(), "", c.show));
        HWND dialog = program.WaitForWindow();
        ASSERT_NE(nullptr, dialog);
        EXPECT_TRUE(IsWindowVisible(dialog));
        EXPECT_EQ(c.iconic, IsIconic(dialog) != FALSE);
        // Quit works the same from the minimized state.
        program.PressButton(IDCANCEL);
        DWORD exitCode = 1;
        ASSERT_TRUE(program.WaitForExit(exitCode));
        EXPECT_EQ(0u, exitCode);
    }
}

} // namespace
} // namespace testing_support
