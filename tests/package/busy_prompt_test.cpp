// An installer started while the installed program runs asks the user to
// close it: Retry after closing goes on to the setup pages; Cancel ends the
// setup with nothing changed.
#include "package/installer_fixture.h"
#include "package/setup_window.h"
#include "quenzar_version.h"
#include "support/process_driver.h"
#include "support/window_text.h"

namespace testing_support {
namespace {

using BusyPrompt = InstallerTest;

TEST_F(BusyPrompt, RetryAfterClosingGoesOnAndCancelStops) {
    struct Case {
        const char* label;
        int answer;
    } cases[] = {{"Cancel", IDCANCEL}, {"Retry after closing the program", IDRETRY}};
    const std::string folder = Install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ProcessDriver program;
        ASSERT_TRUE(program.Start(InstalledExe(folder)));
        ASSERT_NE(nullptr, program.WaitForWindow());
        RegSetKeyValueA(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion", REG_SZ, "0.9", 4);

        ProcessDriver setup;
        ASSERT_TRUE(setup.Start(SetupPath()));
        HWND box = setup.WaitForBox();
        ASSERT_NE(nullptr, box);
        const std::string text = WindowText(GetDlgItem(box, 0xFFFF));
        EXPECT_NE(std::string::npos, text.find("Quenzar! is running from " + folder)) << text;
        EXPECT_NE(std::string::npos, text.find("press Retry")) << text;

        DWORD exitCode = 0;
        if (c.answer == IDRETRY) {
            program.Close();
            ASSERT_TRUE(program.WaitForExit(exitCode));
            setup.AnswerBox(box, IDRETRY);
            // The setup goes on to its first page; leaving it there changes
            // nothing. (The answered box may still be on screen a moment.)
            HWND page = WaitForCaptionStartingWith(setup.ProcessId(),
                                                   "Quenzar! " QUENZAR_RELEASE " Setup", box);
            ASSERT_NE(nullptr, page);
            CancelUntilEnded(setup, page);
        } else {
            setup.AnswerBox(box, IDCANCEL);
        }
        ASSERT_TRUE(setup.WaitForExit(exitCode));
        EXPECT_NE(0u, exitCode);
        EXPECT_EQ("0.9", RegString(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion"));
        EXPECT_TRUE(FileExists(InstalledExe(folder)));
    }
}

} // namespace
} // namespace testing_support
