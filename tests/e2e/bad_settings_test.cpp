// Settings and WIN.INI the program cannot use neither crash nor hang it: it
// starts, shows a two-state check box and still quits with exit code 0.
#include "resource.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// Starts the program, reads the check box, quits and expects exit code 0.
int RunAndQuit() {
    ProcessDriver program;
    EXPECT_TRUE(program.Start(QuenzarPath()));
    HWND dialog = program.WaitForWindow();
    EXPECT_NE(nullptr, dialog) << "no dialog";
    if (dialog == nullptr) {
        return -1;
    }
    int state =
        static_cast<int>(SendMessageA(program.Control(IDC_QUITAFTERRUN), BM_GETCHECK, 0, 0));
    program.PressButton(IDCANCEL);
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
    EXPECT_EQ(0u, exitCode);
    return state;
}

class BadSettings : public ::testing::Test {
protected:
    SavedFile m_settings{SettingsFilePath()};
    SavedFile m_winIni{WinIniPath()};
};

TEST_F(BadSettings, ValuesOtherThanZeroOrOneStartAndQuit) {
    const std::string section = "[PARAMETRES]\r\nQuit_after_Running=";
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {{"text", section + "yes\r\n"},
                 {"huge number", section + "99999999999999999999\r\n"},
                 {"two", section + "2\r\n"},
                 {"negative", section + "-1\r\n"},
                 {"overlong line", section + std::string(100000, '7') + "\r\n"},
                 {"no line end", section + "1"},
                 {"binary", std::string("\0\xff\x1a[PAR\0AMETRES]\n\r=\xfe", 17)},
                 {"empty", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteFileBytes(SettingsFilePath(), c.bytes));
        int state = RunAndQuit();
        EXPECT_TRUE(state == BST_UNCHECKED || state == BST_CHECKED) << "check box state " << state;
        // The quit stored what the box showed.
        EXPECT_EQ(std::to_string(state), StoredSetting());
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
        RunAndQuit();
        DeletePath(c.path);
    }
}

} // namespace
} // namespace testing_support
