// Every road out of the real program stores the check box in QNZAR.INI and
// ends the process with exit code 0; the next start shows the stored state.
#include "resource.h"
#include "support/environment_variable.h"
#include "support/key_input.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <optional>

namespace testing_support {
namespace {

enum class Road { QuitButton, EscapeKey, CloseMessage, AltF4 };

const char* RoadName(Road road) {
    switch (road) {
    case Road::QuitButton:
        return "Quit button";
    case Road::EscapeKey:
        return "Escape";
    case Road::CloseMessage:
        return "WM_CLOSE";
    case Road::AltF4:
        break;
    }
    return "Alt+F4";
}

class Quit : public ::testing::Test {
protected:
    void SetUp() override { DeletePath(SettingsFilePath()); }

    // Starts the program and waits for its painted dialog.
    void Start(ProcessDriver& program) {
        ASSERT_TRUE(program.Start(QuenzarPath()));
        ASSERT_NE(nullptr, program.WaitForWindow());
    }

    // Leaves by the road and expects the process to end with 0, asking nothing.
    void Leave(ProcessDriver& program, Road road) {
        switch (road) {
        case Road::QuitButton:
            program.PressButton(IDCANCEL);
            break;
        case Road::EscapeKey:
            ASSERT_TRUE(program.PressKey(VK_ESCAPE));
            break;
        case Road::CloseMessage:
            program.Close();
            break;
        case Road::AltF4:
            ASSERT_TRUE(program.PressKey(VK_F4, kAlt));
            break;
        }
        DWORD exitCode = 1;
        ASSERT_TRUE(program.WaitForExit(exitCode)) << "the program did not end";
        EXPECT_EQ(0u, exitCode);
    }

    static int CheckState(const ProcessDriver& program) {
        return static_cast<int>(SendMessageA(program.Control(IDC_QUITAFTERRUN), BM_GETCHECK, 0, 0));
    }

    SavedFile m_settings{SettingsFilePath()};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
};

TEST_F(Quit, EveryRoadStoresTheCheckBoxAndExitsWithZero) {
    for (Road road : {Road::QuitButton, Road::EscapeKey, Road::CloseMessage, Road::AltF4}) {
        for (int state : {0, 1}) {
            SCOPED_TRACE(std::string(RoadName(road)) + ", check box " + std::to_string(state));
            DeletePath(SettingsFilePath());
            ProcessDriver program;
            Start(program);
            EXPECT_EQ(0, CheckState(program)) << "no QNZAR.INI yet: the box starts clear";
            if (state == 1) {
                program.Click(IDC_QUITAFTERRUN);
            }
            Leave(program, road);
            EXPECT_EQ(StoredSettingBytes(state), ReadFileBytes(SettingsFilePath()));
        }
    }
}

TEST_F(Quit, NextStartShowsTheStoredState) {
    // Each start toggles the box and quits: set, cleared, set again.
    for (int expectedAtStart : {0, 1, 0}) {
        SCOPED_TRACE("check box at start " + std::to_string(expectedAtStart));
        ProcessDriver program;
        Start(program);
        EXPECT_EQ(expectedAtStart, CheckState(program));
        program.Click(IDC_QUITAFTERRUN);
        Leave(program, Road::QuitButton);
        EXPECT_EQ(StoredSettingBytes(1 - expectedAtStart), ReadFileBytes(SettingsFilePath()));
    }
}

// When QNZAR.INI in the Windows directory cannot be written (a standard user
// on today's Windows; here a folder of that name, which stops root too), the
// setting is kept in the user's own QNZAR.INI and the next start shows it,
// also a start whose environment does not name the user's folder.
TEST_F(Quit, StateIsKeptAcrossStartsWhenTheWindowsDirectoryFileCannotBeWritten) {
    SavedUserSettings userSettings;
    DeletePath(UserSettingsFolder());
    ASSERT_TRUE(CreateDirectoryA(SettingsFilePath().c_str(), nullptr));
    struct Round {
        int expectedAtStart;
        bool withAppData;
    };
    for (Round round : {Round{0, true}, Round{1, true}, Round{0, false}, Round{1, true}}) {
        SCOPED_TRACE("check box at start " + std::to_string(round.expectedAtStart) +
                     (round.withAppData ? "" : ", no APPDATA"));
        std::optional<ScopedEnvironmentVariable> noAppData;
        if (!round.withAppData) {
            noAppData.emplace("APPDATA", nullptr);
        }
        ProcessDriver program;
        Start(program);
        EXPECT_EQ(round.expectedAtStart, CheckState(program));
        program.Click(IDC_QUITAFTERRUN);
        Leave(program, Road::QuitButton);
        EXPECT_EQ(StoredSettingBytes(1 - round.expectedAtStart),
                  ReadFileBytes(UserSettingsFilePath()));
        EXPECT_TRUE(GetFileAttributesA(SettingsFilePath().c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    }
}

} // namespace
} // namespace testing_support
