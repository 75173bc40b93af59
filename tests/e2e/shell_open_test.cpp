// Opening a launch-list file from the shell: the program registered by an
// earlier start opens with that list, and with quit after run one Enter runs
// the group and ends the program.
#include "resource.h"
#include "support/key_input.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/recorder_log.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/window_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {
namespace {

// The main dialog of a copy of the program that this test did not start.
HWND FindMainDialog(DWORD timeoutMs) {
    struct Search {
        HWND found = nullptr;
    } search;
    for (DWORD start = GetTickCount(); GetTickCount() - start < timeoutMs; Sleep(20)) {
        EnumWindows(
            [](HWND window, LPARAM param) -> BOOL {
                if (IsWindowVisible(window) && ClassName(window) == "#32770" &&
                    (GetWindowLongA(window, GWL_STYLE) & WS_MINIMIZEBOX) &&
                    WindowText(window) == "Quenzar!") {
                    reinterpret_cast<Search*>(param)->found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr && WaitUntilPainted(search.found, timeoutMs)) {
            return search.found;
        }
    }
    return nullptr;
}

// Runs the shell's start command on the file and waits for it to finish.
bool ShellStart(const std::string& file) {
    return StartCommandLine("start.exe \"" + file + "\"", 30000);
}

class ShellOpen : public ::testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableA(kRecorderLogVariable, m_dir.File("recorder.log").c_str());
        // An earlier start registers the program.
        ProcessDriver first;
        ASSERT_TRUE(first.Start(QuenzarPath()));
        ASSERT_NE(first.WaitForWindow(), nullptr);
        first.Close();
        DWORD exitCode = 1;
        ASSERT_TRUE(first.WaitForExit(exitCode));
    }
    void TearDown() override { SetEnvironmentVariableA(kRecorderLogVariable, nullptr); }

    SavedFile m_settings{SettingsFilePath()};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    TempDir m_dir;
};

TEST_F(ShellOpen, StartOfAListWithABlankInItsPathOpensTheProgramWithThatList) {
    const std::string folder = m_dir.File("my lists");
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::string list = folder + "\\work day.qzr";
    const std::string entry = ProgramFile("recorder.exe") + " shell.exe";
    WriteTestFile(list, entry + "\n");
    WritePrivateProfileStringA("PARAMETRES", "Quit_after_Running", "1", SettingsFilePath().c_str());

    ASSERT_TRUE(ShellStart(list));
    HWND dialog = FindMainDialog(30000);
    ASSERT_NE(dialog, nullptr) << "the shell did not open the program";
    EXPECT_EQ(ListBoxEntries(GetDlgItem(dialog, IDC_PROGRAMS)), std::vector<std::string>{entry});

    // One Enter runs the group and quits.
    DWORD processId = 0;
    GetWindowThreadProcessId(dialog, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    ASSERT_NE(process, nullptr);
    for (int i = 0; i < 200 && GetForegroundWindow() != dialog; ++i) {
        SetForegroundWindow(dialog);
        Sleep(10);
    }
    PressKey(VK_RETURN);
    EXPECT_EQ(WaitForSingleObject(process, 20000), WAIT_OBJECT_0) << "the program did not quit";
    CloseHandle(process);
    std::vector<RecordedStart> starts;
    for (int i = 0; i < 500 && (starts = ReadRecorderLog(m_dir.File("recorder.log"))).empty();
         ++i) {
        Sleep(20);
    }
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, entry);
}

} // namespace
} // namespace testing_support
