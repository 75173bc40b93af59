// The generated help file in the real Windows Help viewer, and the Help
// button of the real program started from elsewhere.
#include "e2e/launch_fixture.h"
#include "resource.h"
#include "support/help_viewer.h"
#include "support/key_input.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/registry_overrides.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

const char kHelpFile[] = "QNZAR_10.HLP";
const char kHelpPage[] = "Quenzar_Help.html";

std::string Join(const std::vector<std::string>& texts) {
    std::string joined;
    for (const std::string& text : texts) {
        joined += text + "\n";
    }
    return joined;
}

// True when the window's message loop runs: a repaint asked from outside is
// done (a handler waiting for another program would leave it pending).
bool KeepsAnswering(HWND window) {
    InvalidateRect(window, nullptr, TRUE);
    return WaitUntilPainted(window, 5000);
}

class HelpViewer : public ::testing::Test {
protected:
    void SetUp() override { EndViewers(); }
    // Windows Help stays open after a test; later tests start without it.
    void TearDown() override { EndViewers(); }
};

TEST_F(HelpViewer, OpensTheGeneratedFileOnItsContentsWithoutError) {
    ASSERT_TRUE(StartViewer(ProgramFile(kHelpFile)));
    HWND viewer = WaitForViewerWindow();
    ASSERT_NE(nullptr, viewer) << "no window captioned \"Quenzar! Help\"; viewer windows:\n"
                               << Join(ViewerBoxes());
    EXPECT_TRUE(WaitForPageTitle(viewer, "Contents")) << ViewerPageTitle(viewer);
    EXPECT_EQ("", Join(ViewerBoxes(viewer)));
}

TEST_F(HelpViewer, ALinkAndTheBrowseButtonReachOtherTopics) {
    ASSERT_TRUE(StartViewer(ProgramFile(kHelpFile)));
    HWND viewer = WaitForViewerWindow();
    ASSERT_NE(nullptr, viewer);
    ASSERT_TRUE(WaitForPageTitle(viewer, "Contents"));
    ASSERT_TRUE(ClickFirstLink(viewer)) << "the contents show no link";
    EXPECT_TRUE(WaitForPageTitle(viewer, "What Quenzar! is for")) << ViewerPageTitle(viewer);
    ASSERT_TRUE(PressViewerButton(viewer, ">>"));
    EXPECT_TRUE(WaitForPageTitle(viewer, "Building a launch list")) << ViewerPageTitle(viewer);
    EXPECT_EQ("", Join(ViewerBoxes(viewer)));
}

// Every topic opens by its context string: |CONTEXT and the topic offsets
// agree in the real viewer, for each topic of the file.
TEST_F(HelpViewer, EveryTopicOpensByItsContextString) {
    const struct {
        const char* pszContext;
        const char* pszTitle;
    } kTopics[] = {
        {"contents", "Contents"},
        {"idh_purpose", "What Quenzar! is for"},
        {"idh_building", "Building a launch list"},
        {"idh_list_file", "The launch-list file"},
        {"idh_run", "Run and the launch log"},
        {"idh_quit_after_run", "Quit after opening the programs"},
        {"idh_startup_group", "A start-up group"},
        {"idh_shell", "Opening a list from the shell"},
        {"idh_keyboard", "The keyboard"},
    };
    for (const auto& topic : kTopics) {
        SCOPED_TRACE(topic.pszContext);
        ASSERT_TRUE(StartViewer(ProgramFile(kHelpFile), std::string("-i ") + topic.pszContext));
        HWND viewer = WaitForViewerWindow();
        ASSERT_NE(nullptr, viewer) << Join(ViewerBoxes());
        EXPECT_TRUE(WaitForPageTitle(viewer, topic.pszTitle)) << ViewerPageTitle(viewer);
        EXPECT_EQ("", Join(ViewerBoxes(viewer)));
        EndViewers();
    }
}

// A help file far larger than the program's: a 21 KB topic shows whole, and
// topics whose records lie in later blocks open by their context strings.
TEST_F(HelpViewer, ALargeHelpFileShowsEveryTopicWhole) {
    const std::string kLargeFile = ProgramFile("LARGE_FIXTURE.HLP");
    const struct {
        const char* pszContext;
        const char* pszTitle;
        const char* pszLastText;
    } kTopics[] = {
        {"idh_long", "The long topic", "The end of the long topic. Back to the Contents."},
        {"idh_t1", "Topic 1", "Short topic 1."},
        {"idh_t20", "Topic 20", "Short topic 20."},
    };
    for (const auto& topic : kTopics) {
        SCOPED_TRACE(topic.pszContext);
        ASSERT_TRUE(StartViewer(kLargeFile, std::string("-i ") + topic.pszContext));
        HWND viewer = WaitForViewerWindow("Large Help");
        ASSERT_NE(nullptr, viewer) << Join(ViewerBoxes());
        EXPECT_TRUE(WaitForPageTitle(viewer, topic.pszTitle)) << ViewerPageTitle(viewer);
        std::string text = ViewerPageText(viewer);
        while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) {
            text.pop_back();
        }
        std::string last = topic.pszLastText;
        EXPECT_TRUE(text.size() >= last.size() &&
                    text.compare(text.size() - last.size(), last.size(), last) == 0)
            << "the page ends with: " << text.substr(text.size() > 80 ? text.size() - 80 : 0);
        EXPECT_EQ("", Join(ViewerBoxes(viewer)));
        EndViewers();
    }
}

class HelpButton : public HelpViewer {
protected:
    // Starts the program file with the current directory elsewhere and waits
    // for its dialog.
    void Start(const std::string& programPath, const std::string& currentDirectory) {
        ASSERT_TRUE(m_program.StartIn(currentDirectory, programPath));
        ASSERT_NE(nullptr, m_program.WaitForWindow());
    }

    // Quits with Escape: nothing was changed, so nothing is asked.
    void QuitUnchanged() {
        ASSERT_TRUE(m_program.PressKey(VK_ESCAPE));
        DWORD exitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(exitCode)) << "the program did not end";
        EXPECT_EQ(0u, exitCode);
    }

    SavedFile m_settings{SettingsFilePath()};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    TempDir m_dir;
    ProcessDriver m_program;
};

TEST_F(HelpButton, OpensTheHelpBesideTheProgramWhereverItIsStartedFrom) {
    TempDir elsewhere;
    // A copy of the program and its help file in a folder with blanks.
    std::string copyDir = m_dir.File("my programs");
    ASSERT_TRUE(CreateDirectoryA(copyDir.c_str(), nullptr));
    ASSERT_TRUE(CopyFileA(QuenzarPath().c_str(), (copyDir + "\\quenzar.exe").c_str(), FALSE));
    ASSERT_TRUE(
        CopyFileA(ProgramFile(kHelpFile).c_str(), (copyDir + "\\" + kHelpFile).c_str(), FALSE));
    const struct {
        const char* pszName;
        std::string program;
    } kRows[] = {
        {"the built program", QuenzarPath()},
        {"a copy in a folder with blanks", copyDir + "\\quenzar.exe"},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.pszName);
        Start(row.program, elsewhere.Path());
        HWND dialog = m_program.Window();
        m_program.PressButton(IDC_HELP);
        EXPECT_TRUE(KeepsAnswering(dialog));
        HWND viewer = WaitForViewerWindow();
        ASSERT_NE(nullptr, viewer) << "viewer windows:\n" << Join(ViewerBoxes());
        EXPECT_TRUE(WaitForPageTitle(viewer, "Contents")) << ViewerPageTitle(viewer);
        EXPECT_EQ("", Join(ViewerBoxes(viewer)));
        EXPECT_EQ(nullptr, m_program.WaitForBox(500)) << "the program showed a box";
        EXPECT_TRUE(KeepsAnswering(dialog));

        // A second press makes the same request again, to the same window.
        m_program.PressButton(IDC_HELP);
        EXPECT_TRUE(KeepsAnswering(dialog));
        EXPECT_TRUE(WaitForPageTitle(viewer, "Contents"));
        EXPECT_EQ(1u, ViewerWindows().size()) << Join(ViewerBoxes());

        QuitUnchanged();
        EndViewers();
    }
}

TEST_F(HelpButton, WithoutTheHelpFileShowsNothingAndTheDialogKeepsAnswering) {
    std::string program = m_dir.File("quenzar.exe");
    ASSERT_TRUE(CopyFileA(QuenzarPath().c_str(), program.c_str(), FALSE));
    TempDir elsewhere;
    Start(program, elsewhere.Path());
    m_program.PressButton(IDC_HELP);
    EXPECT_TRUE(KeepsAnswering(m_program.Window()));
    EXPECT_EQ(nullptr, m_program.WaitForBox(1000)) << "the program showed a box";
    EXPECT_EQ("", Join(ViewerBoxes())) << "Windows Help asked a question";
    EXPECT_TRUE(ViewerWindows().empty());
    EXPECT_TRUE(KeepsAnswering(m_program.Window()));
    QuitUnchanged();
}

// Help where Windows Help is gone: the program under Wine reporting Windows
// 10 or later, with .html pages opened by the recorder as a browser would
// be, one that stays a good while without taking input: a Help that waited
// for it would leave the dialog without an answer. The help file and the
// help page both lie beside each program.
class HelpPage : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        SetEnvironmentVariableA(kRecorderStayVariable, "8000");
        EndViewers();
        for (const char* pszName : {kHelpFile, kHelpPage}) {
            ASSERT_TRUE(CopyFileA(ProgramFile(pszName).c_str(), (m_appDir + "\\" + pszName).c_str(),
                                  FALSE));
        }
    }
    void TearDown() override {
        EndViewers();
        SetEnvironmentVariableA(kRecorderStayVariable, nullptr);
        LaunchFixture::TearDown();
    }

    // Starts the program file with the current directory elsewhere, presses
    // Help and checks that the dialog goes on answering and shows no box.
    void StartAndPressHelp(const std::string& program) {
        ASSERT_TRUE(m_program.StartIn(m_elsewhere.Path(), program));
        ASSERT_NE(nullptr, m_program.WaitForWindow());
        m_program.PressButton(IDC_HELP);
        EXPECT_TRUE(KeepsAnswering(m_program.Window()));
    }

    // The recorder's command line for a page, as the association makes it.
    std::string OpenedPage(const std::string& page) const {
        return "\"" + m_recorder + "\" \"" + page + "\"";
    }

    // Expects no Windows Help window, no box of the program, and that the
    // dialog still answers.
    void ExpectNothingElseShown() {
        EXPECT_EQ(nullptr, m_program.WaitForBox(500)) << "the program showed a box";
        EXPECT_TRUE(ViewerWindows().empty()) << "Windows Help was started: " << Join(ViewerBoxes());
        EXPECT_TRUE(KeepsAnswering(m_program.Window()));
    }

    FileTypeOpener m_opener{".html", "\"" + ProgramFile("recorder.exe") + "\" \"%1\""};
    TempDir m_elsewhere;
};

TEST_F(HelpPage, OpensThePageBesideTheProgramWhereverItIsStartedFrom) {
    ReportedWindowsVersion windows10("quenzar.exe", "win10");
    const struct {
        const char* pszName;
        std::string program;
    } kRows[] = {
        {"the built program", QuenzarPath()},
        {"a copy in a folder with blanks", m_app},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.pszName);
        DeletePath(m_recorderLog);
        StartAndPressHelp(row.program);
        const std::string page = row.program.substr(0, row.program.rfind('\\') + 1) + kHelpPage;
        std::vector<RecordedStart> starts = WaitForStarts(1);
        ASSERT_EQ(1u, starts.size()) << "the page was not opened";
        EXPECT_EQ(OpenedPage(page), starts[0].commandLine);
        EXPECT_EQ(SW_SHOWNORMAL, starts[0].show);
        ExpectNothingElseShown();

        // A second press opens the page again.
        m_program.PressButton(IDC_HELP);
        starts = WaitForStarts(2);
        ASSERT_EQ(2u, starts.size());
        EXPECT_EQ(OpenedPage(page), starts[1].commandLine);
        ExpectNothingElseShown();
        QuitCleanly();
    }
}

// The version the system reports decides: Windows Help up to Windows 8.1,
// the page from Windows 10 on (Windows 11 reports itself as 10).
TEST_F(HelpPage, EachWindowsVersionGetsTheHelpItCanShow) {
    const struct {
        const char* pszVersion;
        bool bPage;
    } kRows[] = {{"win81", false}, {"win10", true}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.pszVersion);
        DeletePath(m_recorderLog);
        ReportedWindowsVersion version("quenzar.exe", row.pszVersion);
        StartAndPressHelp(m_app);
        if (row.bPage) {
            EXPECT_EQ(1u, WaitForStarts(1).size()) << "the page was not opened";
            EXPECT_TRUE(ViewerWindows().empty()) << "Windows Help was started";
        } else {
            HWND viewer = WaitForViewerWindow();
            ASSERT_NE(nullptr, viewer) << "viewer windows:\n" << Join(ViewerBoxes());
            EXPECT_TRUE(WaitForPageTitle(viewer, "Contents")) << ViewerPageTitle(viewer);
            EXPECT_TRUE(ReadRecorderLog(m_recorderLog).empty()) << "the page was opened";
        }
        EXPECT_EQ(nullptr, m_program.WaitForBox(500)) << "the program showed a box";
        QuitCleanly();
        EndViewers();
    }
}

TEST_F(HelpPage, WithoutThePageNothingStartsAndNoBoxAppears) {
    ReportedWindowsVersion windows10("quenzar.exe", "win10");
    DeletePath(m_appDir + "\\" + kHelpPage);
    StartAndPressHelp(m_app);
    ExpectNothingElseShown();
    Sleep(500);
    EXPECT_TRUE(ReadRecorderLog(m_recorderLog).empty()) << "something was opened";
    QuitCleanly();
}

} // namespace
} // namespace testing_support
