// A launch-list file named on the command line, loaded by the real program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resource.h"
#include "support/process_driver.h"
#include "support/recent_documents.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"
#include "support/window_text.h"

using namespace testing_support;

namespace {

class CommandLineLoad : public ::testing::Test {
protected:
    // Starts the program with the command line and waits for its dialog.
    HWND Start(const std::string& arguments) {
        EXPECT_TRUE(m_program.Start(ProgramFile("quenzar.exe"), arguments));
        return m_program.WaitForWindow();
    }
    // Quits with Escape and checks the exit code.
    void QuitCleanly() {
        m_program.PressButton(IDCANCEL);
        DWORD dwExitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(dwExitCode));
        EXPECT_EQ(dwExitCode, 0u);
    }

    SavedFile m_settings{WindowsFile("QNZAR.INI")};
    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    TempDir m_dir;
    ProcessDriver m_program;
};

TEST_F(CommandLineLoad, LoadsTheNamedFileQuotedOrNot) {
    struct Row {
        const char* pszName;
        const char* pszFile;
        bool bQuoted;
    };
    const Row kRows[] = {
        {"plain path", "work.qzr", false},
        {"quoted path", "work.qzr", true},
        {"quoted path with blanks", "my lists work.qzr", true},
        {"text file", "notes.txt", false},
    };
    const std::string kBytes = "c:\\tools\\A.EXE\r\n\nc:\\docs\\read me.txt\n";
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszName);
        std::string path = m_dir.File(row.pszFile);
        ASSERT_TRUE(WriteFileBytes(path, kBytes));
        HWND hDialog = Start(row.bQuoted ? "\"" + path + "\"" : path);
        ASSERT_NE(hDialog, nullptr);
        EXPECT_EQ(ListBoxEntries(m_program.Control(IDC_PROGRAMS)),
                  (std::vector<std::string>{"c:\\tools\\A.EXE", "", "c:\\docs\\read me.txt"}));
        // A fresh load is not modified: Quit asks nothing.
        QuitCleanly();
    }
}

TEST_F(CommandLineLoad, MissingFileIsReportedWithoutOwnerAndLeavesAnEmptyNewList) {
    std::string path = m_dir.File("gone.qzr");
    ASSERT_TRUE(m_program.Start(ProgramFile("quenzar.exe"), path));
    HWND hBox = m_program.WaitForBox(30000);
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(::GetWindow(hBox, GW_OWNER), nullptr);
    EXPECT_EQ(WindowText(hBox), ProgramFile("quenzar.exe"));
    EXPECT_EQ(WindowText(::GetDlgItem(hBox, 0xFFFF)),
              "An error was reported, the file '" + path + "' was not opened, please try again.");
    m_program.AnswerBox(hBox, IDOK);

    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    EXPECT_TRUE(ListBoxEntries(m_program.Control(IDC_PROGRAMS)).empty());
    // Save as proposes the name of a list never saved.
    m_program.PressButton(IDC_SAVEAS);
    HWND hSave = m_program.WaitForBox();
    ASSERT_NE(hSave, nullptr);
    // The dialog fills its name field after its window is made: wait for it.
    std::string proposed;
    for (int i = 0; i < 100 && (proposed = WindowText(FileNameField(hSave))).empty(); ++i) {
        Sleep(20);
    }
    EXPECT_EQ(proposed, "New.qzr");
    m_program.AnswerBox(hSave, IDCANCEL);
    QuitCleanly();
}

// Whatever the command line names, a name that is no readable list file
// gives the error box and leaves a running program with an empty list.
TEST_F(CommandLineLoad, NamesThatAreNoListFileAreReported) {
    const std::string kNames[] = {
        "NUL",
        "CON",
        "COM1",
        m_dir.Path(), // a directory
        m_dir.File(std::string(300, 'n') + ".qzr"),
        m_dir.File("a\\\\b<>|.qzr"),
    };
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name.substr(0, 60));
        ASSERT_TRUE(m_program.Start(ProgramFile("quenzar.exe"), name));
        HWND hBox = m_program.WaitForBox(30000);
        ASSERT_NE(hBox, nullptr);
        EXPECT_EQ(WindowText(::GetDlgItem(hBox, 0xFFFF)),
                  "An error was reported, the file '" + name +
                      "' was not opened, please try again.");
        m_program.AnswerBox(hBox, IDOK);
        ASSERT_NE(m_program.WaitForWindow(), nullptr);
        EXPECT_TRUE(ListBoxEntries(m_program.Control(IDC_PROGRAMS)).empty());
        QuitCleanly();
    }
}

// A list named on the command line goes into the recent documents before
// the program ends, also when the start runs the list and quits at once.
TEST_F(CommandLineLoad, TheListGoesIntoTheRecentDocumentsBeforeTheProgramEnds) {
    struct Row {
        const char* name;
        const char* options;
    };
    const Row rows[] = {{"opened, then Quit", ""}, {"run and quit", "/run /quit "}};
    int nRow = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string list = m_dir.File("recent " + std::to_string(GetCurrentProcessId()) +
                                            "-" + std::to_string(++nRow) + ".qzr");
        WriteTestFile(list, "");
        ScopedPath link(RecentShortcutPath(list));
        ASSERT_FALSE(FileExists(link.Path()));
        ASSERT_TRUE(m_program.Start(ProgramFile("quenzar.exe"),
                                    std::string(row.options) + "\"" + list + "\""));
        if (row.options[0] == '\0') {
            ASSERT_NE(m_program.WaitForWindow(), nullptr);
            ASSERT_NO_FATAL_FAILURE(QuitCleanly());
        } else {
            DWORD dwExitCode = 1;
            ASSERT_TRUE(m_program.WaitForExit(dwExitCode));
            EXPECT_EQ(dwExitCode, 0u);
        }
        ASSERT_TRUE(FileExists(link.Path())) << "no shortcut in the Recent folder";
        EXPECT_EQ(AsciiLowered(ShortcutTargetPath(link.Path())), AsciiLowered(list));
    }
}

} // namespace
