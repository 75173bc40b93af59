// Settings and WIN.INI the program cannot use neither crash nor hang it: it
// starts, shows the check box as the stored number sets it, reports nothing
// and still quits with exit code 0.
#include "resource.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/window_text.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// Long enough for a box to come up, short beside the exit timeout.
const DWORD kBoxWaitMs = 1500;
const DWORD kExitWaitMs = 5000;

// What one start, read of the check box and Quit showed.
struct QuitRun {
    bool dialogShown = false;
    std::string box; // caption and text of a box of the program; empty when none came
    int checkState = -1;
    bool ended = false;
    DWORD exitCode = STILL_ACTIVE;
};

std::string BoxDescription(HWND box) {
    // A message box shows its text in the static control 0xFFFF.
    return "\"" + WindowText(box) + "\": \"" + WindowText(GetDlgItem(box, 0xFFFF)) + "\"";
}

// Starts the program, reads the check box and presses Quit; stops at the
// first box of the program, which the test then reports.
QuitRun StartReadAndQuit() {
    QuitRun run;
    ProcessDriver program;
    if (!program.Start(QuenzarPath()) || program.WaitForWindow() == nullptr) {
        return run;
    }
    run.dialogShown = true;
    if (HWND box = program.WaitForBox(kBoxWaitMs)) {
        run.box = BoxDescription(box);
        return run;
    }
    run.checkState =
        static_cast<int>(SendMessageA(program.Control(IDC_QUITAFTERRUN), BM_GETCHECK, 0, 0));
    program.PressButton(IDCANCEL);
    if (HWND box = program.WaitForBox(kBoxWaitMs)) {
        run.box = BoxDescription(box);
        return run;
    }
    run.ended = program.WaitForExit(run.exitCode, kExitWaitMs);
    return run;
}

void ExpectQuietStartAndQuit(const QuitRun& run) {
    EXPECT_TRUE(run.dialogShown) << "no dialog";
    EXPECT_EQ("", run.box) << "the program showed a box";
    if (run.box.empty()) {
        EXPECT_TRUE(run.ended) << "the program did not end";
        EXPECT_EQ(0u, run.exitCode);
    }
}

class BadSettings : public ::testing::Test {
protected:
    SavedFile m_settings{SettingsFilePath()};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    SavedUserSettings m_userSettings;
};

// Any number but 0 checks the box; text that is no number reads as 0.
TEST_F(BadSettings, ValuesOtherThanZeroOrOneStartAndQuit) {
    const std::string section = "[PARAMETRES]\r\nQuit_after_Running=";
    struct Case {
        const char* name;
        std::string bytes;
        int checked;
    } cases[] = {{"text", section + "yes\r\n", 0},
                 {"huge number", section + "99999999999999999999\r\n", 1},
                 {"two", section + "2\r\n", 1},
                 {"negative", section + "-1\r\n", 1},
                 {"overlong line", section + std::string(100000, '7') + "\r\n", 1},
                 {"no line end", section + "1", 1},
                 {"binary", std::string("\0\xff\x1a[PAR\0AMETRES]\n\r=\xfe", 17), 0},
                 {"empty", "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileBytes(SettingsFilePath(), c.bytes));
        QuitRun run = StartReadAndQuit();
        ExpectQuietStartAndQuit(run);
        EXPECT_EQ(c.checked, run.checkState);
        // The quit stored what the box showed.
        EXPECT_EQ(std::to_string(c.checked), StoredSetting());
    }
}

TEST_F(BadSettings, UnwritableFilesAreNotReported) {
    // A directory in place of the file stops every writer, root too.
    struct Case {
        const char* name;
        std::string path;
    } cases[] = {{"WIN.INI", WinIniPath()}, {"QNZAR.INI", SettingsFilePath()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeletePath(c.path);
        ASSERT_TRUE(CreateDirectoryA(c.path.c_str(), nullptr));
        ExpectQuietStartAndQuit(StartReadAndQuit());
        DeletePath(c.path);
    }
}

} // namespace
} // namespace testing_support
