// An installer started while the installed program runs asks the user to
// close it: Retry after closing goes on to the setup pages; Cancel ends the
// setup with nothing changed.
#include "package/installer_fixture.h"
#include "quenzar_version.h"
#include "support/process_driver.h"
#include "support/window_text.h"

namespace testing_support {
namespace {

// Waits for a visible window of the process, other than `except`, whose
// caption begins with the text (the setup's pages add their own text to its
// caption; its message boxes carry the same).
HWND WaitForCaptionStartingWith(DWORD processId, const std::string& text, HWND except) {
    struct Search {
        DWORD processId;
        const std::string& text;
        HWND except;
        HWND found;
    } search{processId, text, except, nullptr};
    for (DWORD start = GetTickCount(); search.found == nullptr && GetTickCount() - start < 30000;
         Sleep(20)) {
        EnumWindows(
            [](HWND window, LPARAM param) -> BOOL {
                auto& s = *reinterpret_cast<Search*>(param);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == s.processId && window != s.except && IsWindowVisible(window) &&
                    WindowText(window).compare(0, s.text.size(), s.text) == 0) {
                    s.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
    }
    return search.found;
}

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
            // Its Cancel button, pressed as a click does, until the setup
            // takes it: a click before the page is ready can be lost, and a
            // busy machine can keep the page from being painted for a while.
            for (DWORD start = GetTickCount(); setup.Running() && GetTickCount() - start < 60000;) {
                WaitUntilPainted(page, 2000);
                DWORD_PTR ignored = 0;
                SendMessageTimeoutA(GetDlgItem(page, IDCANCEL), BM_CLICK, 0, 0, SMTO_ABORTIFHUNG,
                                    5000, &ignored);
                for (int i = 0; i < 50 && setup.Running(); ++i) {
                    Sleep(20);
                }
            }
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
