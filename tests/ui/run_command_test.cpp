// Run in the real dialog, in-process: the empty list, the error box of a log
// that cannot be created, quit after run with the save prompt, and the
// progress the caption and the taskbar button show during a Run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/environment_variable.h"
#include "support/key_input.h"
#include "support/program_files.h"
#include "support/run_progress.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/ui_app.h"

using namespace testing_support;

namespace {

const char kChanged[] = "The file was changed, would you like to save it?";

class RunCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ResetQuitSeen();
        DeletePath(m_logPath);
    }
    void TearDown() override {
        SetFileAttributesA(m_logPath.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeletePath(m_logPath);
    }

    static void SetQuitAfterRun(CLauncherDlg& dlg) {
        dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_SETCHECK, BST_CHECKED);
    }

    const std::string m_logPath = ProgramFile("QNZAR_10.LOG");
    SavedFile m_settings{SettingsFilePath()};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    BoxResponder m_responder;
};

TEST_F(RunCommand, EmptyListGivesAnEmptyLogAndQuitsWhenAsked) {
    CLauncherDlg& dlg = StartProgram();
    WriteTestFile(m_logPath, "an earlier log");
    m_responder.RunCommand(dlg.m_hWnd, IDOK);
    EXPECT_FALSE(PumpUntilRunEnds(dlg).quitSeen);
    EXPECT_EQ(ReadExistingFile(m_logPath), "");

    SetQuitAfterRun(dlg);
    m_responder.RunCommand(dlg.m_hWnd, IDOK);
    EXPECT_TRUE(PumpUntilRunEnds(dlg).quitSeen);
    EXPECT_EQ(StoredSetting(), "1");
    EXPECT_TRUE(m_responder.Done());
}

// Neither the program's folder (a read-only log) nor the user's own folder
// (a file where it would be) takes the log.
TEST_F(RunCommand, LogThatCannotBeCreatedGivesTheErrorBoxAndNoQuit) {
    TempDir appData;
    WriteTestFile(appData.File("Quenzar"), "not a folder");
    ScopedEnvironmentVariable appDataVariable("APPDATA", appData.Path().c_str());
    CLauncherDlg& dlg = StartProgram();
    SetList(dlg, {"c:\\never\\started.exe"}, 0);
    SetQuitAfterRun(dlg);
    WriteTestFile(m_logPath, "earlier");
    ASSERT_TRUE(SetFileAttributesA(m_logPath.c_str(), FILE_ATTRIBUTE_READONLY));
    m_responder.ExpectMessageBox(
        "An error was reported, the file '" + m_logPath + "' was not opened, please try again.",
        std::string(TestApp().m_pszAppName), MB_OK | MB_ICONHAND, Answer::Ok);
    m_responder.RunCommand(dlg.m_hWnd, IDOK);
    EXPECT_TRUE(m_responder.Done());
    EXPECT_FALSE(PumpMessages().quitSeen);
    EXPECT_EQ(ReadExistingFile(m_logPath), "earlier");
    EXPECT_EQ(m_responder.Seen().at(0).owner, dlg.m_hWnd);
}

TEST_F(RunCommand, QuitAfterRunOfAModifiedListAsksToSaveFirst) {
    struct Case {
        Answer answer;
        bool quits;
    } cases[] = {{Answer::Cancel, false}, {Answer::No, true}};
    CLauncherDlg& dlg = StartProgram();
    SetQuitAfterRun(dlg);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quits ? "No" : "Cancel");
        ResetQuitSeen();
        dlg.m_bModified = 1;
        m_responder.ExpectMessageBox(kChanged, std::string("New.qzr"),
                                     MB_YESNOCANCEL | MB_ICONEXCLAMATION, c.answer);
        m_responder.RunCommand(dlg.m_hWnd, IDOK);
        EXPECT_EQ(PumpUntilRunEnds(dlg).quitSeen, c.quits);
        EXPECT_TRUE(m_responder.Done());
        EXPECT_EQ(StoredSetting(), "1");
        EXPECT_EQ(dlg.m_bModified, 1) << "Run itself changes nothing";
    }
}

// The caption and the taskbar button count the entry under way from 1: the
// first start shows "1 of 3", the last "3 of 3". The pause between the
// starts gives each its own showing.
TEST_F(RunCommand, TheCaptionAndTheTaskbarCountTheEntryUnderWayFromOne) {
    TempDir dir;
    const std::string list = dir.File("three.qzr");
    WriteTestFile(list, "c:\\never\\one.exe\nc:\\never\\two.exe\nc:\\never\\three.exe\n");
    // In place before the first Run asks for the system's taskbar list.
    TaskbarStandIn taskbar;
    ASSERT_TRUE(taskbar.Registered());
    CLauncherDlg& dlg = StartProgram(("/pause 0.5 \"" + list + "\"").c_str());
    ASSERT_EQ(dlg.m_run.Options().run.dwPauseMs, 500u);
    CaptionRecorder captions(dlg.m_hWnd);
    m_responder.RunCommand(dlg.m_hWnd, IDOK);
    EXPECT_FALSE(PumpUntilRunEnds(dlg).quitSeen);
    ASSERT_FALSE(dlg.IsRunning());

    EXPECT_EQ(captions.Captions(),
              (std::vector<std::string>{"Quenzar! - starting 1 of 3", "Quenzar! - starting 2 of 3",
                                        "Quenzar! - starting 3 of 3", "Quenzar!"}));
    EXPECT_EQ(taskbar.Progress(),
              (std::vector<std::string>{"1 of 3", "2 of 3", "3 of 3", "no progress"}));
}

} // namespace
