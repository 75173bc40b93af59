// The road each entry starts by, on real files, with a file type registered
// where the shell looks and WIN.INI openers set and unset: the decision alone,
// and the starts it leads to with the real shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/launch_entry.h"
#include "launcher/resolve_command.h"
#include "platform/shell_start.h"
#include "support/document_types.h"
#include "support/program_files.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

const char* RoadName(LaunchRoad road) {
    switch (road) {
    case LaunchRoad::Program:
        return "program";
    case LaunchRoad::WinIni:
        return "win.ini";
    case LaunchRoad::Shell:
        return "shell";
    case LaunchRoad::Viewer:
        return "viewer";
    }
    return "?";
}

class LaunchRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_recorder = ProgramFile("recorder.exe");
        CreateDirectoryA(m_dir.File("My Programs").c_str(), nullptr);
        CreateDirectoryA(m_dir.File("a folder").c_str(), nullptr);
        for (const char* name : {"My Programs\\quick tool.exe", "My.exe", "my report.qzt",
                                 "plain.zzq", "link.lnk", "noblank.exe"}) {
            WriteTestFile(m_dir.File(name), "x");
        }
    }

    std::string Path(const std::string& name) const { return m_dir.File(name); }

    SavedFile m_winIni{WinIniPath()};
    TempDir m_dir;
    std::string m_recorder;
    RegisteredType m_type{".qzt", "\"" + ProgramFile("recorder.exe") + "\" \"%1\""};
};

TEST_F(LaunchRoadTest, EachEntryTakesItsRoad) {
    struct Row {
        const char* name;
        std::string entry;
        const char* winIniValue; // for the key "qzt"; null: none
        const char* road;
        std::string command;
    };
    const std::string kSame = "<same>";
    const std::string tool = Path("My Programs\\quick tool.exe");
    const std::string report = Path("my report.qzt");
    const Row kRows[] = {
        {"existing program with a blank is quoted", tool, nullptr, "program", "\"" + tool + "\""},
        {"missing program with a blank stays", Path("My Programs\\gone tool.exe"), nullptr,
         "program", kSame},
        {"program and arguments stay", tool + " c:\\autoexec.bat", nullptr, "program", kSame},
        {"existing program without a blank stays", Path("noblank.exe"), nullptr, "program", kSame},
        {"folder named like a program stays", Path("a folder") + "\\x y.exe", nullptr, "program",
         kSame},
        {"WIN.INI opener comes first", report, "c:\\Viewer.exe ^.qzt", "win.ini",
         "c:\\viewer.exe \"" + report + "\""},
        {"empty WIN.INI value", report, "", "win.ini", kSame},
        {"registered type", report, nullptr, "shell", kSame},
        {"type nobody registered", Path("plain.zzq"), nullptr, "shell", kSame},
        {"shortcut", Path("link.lnk"), nullptr, "shell", kSame},
        {"folder", Path("a folder"), nullptr, "shell", kSame},
        {"folder with its backslash", Path("a folder") + "\\", nullptr, "shell", kSame},
        {"missing document of a registered type", Path("gone.qzt"), nullptr, "viewer",
         "notepad.exe " + Path("gone.qzt")},
        {"missing document with a blank", Path("gone report.zzq"), nullptr, "viewer",
         "notepad.exe \"" + Path("gone report.zzq") + "\""},
        {"device name", "con.qzt", nullptr, "viewer", "notepad.exe con.qzt"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        WriteProfileStringA("Extensions", "qzt", row.winIniValue);
        CString strEntry(row.entry.c_str());
        EXPECT_STREQ(RoadName(ResolveCommand(strEntry)), row.road);
        EXPECT_EQ(strEntry.str(), row.command == kSame ? row.entry : row.command);
    }
    WriteProfileStringA("Extensions", "qzt", nullptr);
}

// The shell's real answers, with WinExec stood in for so that the default
// viewer is never really started here.
std::vector<std::string> g_calls;

UINT RecordedWinExec(const char* pszCommandLine, UINT nCmdShow, HANDLE* phProcess) {
    if (phProcess != nullptr) {
        *phProcess = nullptr;
    }
    g_calls.push_back("winexec " + std::to_string(nCmdShow) + " " + pszCommandLine);
    return 33;
}

UINT RecordedShellStart(const char* pszFile, UINT nCmdShow, HANDLE* phProcess) {
    g_calls.push_back("shell " + std::to_string(nCmdShow) + " " + pszFile);
    return platform::ShellStart(pszFile, nCmdShow, phProcess);
}

TEST_F(LaunchRoadTest, TheShellStartsWhatItKnowsAndNotepadTheRest) {
    const std::string recorderLog = m_dir.File("recorder.log");
    SetEnvironmentVariableA(kRecorderLogVariable, recorderLog.c_str());
    const std::string report = Path("my report.qzt");
    const std::string plain = Path("plain.zzq");
    const std::string tool = Path("My Programs\\quick tool.exe");
    struct Row {
        const char* name;
        std::string entry;
        const char* winIniValue;
        std::vector<std::string> calls;
        std::string started;
        UINT value;
    };
    const Row kRows[] = {
        {"registered type: the shell", report, nullptr, {"shell 7 " + report}, report, 33},
        {"WIN.INI opener wins over the registry",
         report,
         "viewer.exe ^.qzt",
         {"winexec 7 viewer.exe \"" + report + "\""},
         "viewer.exe \"" + report + "\"",
         33},
        {"type nobody registered: the shell, then notepad",
         plain,
         nullptr,
         {"shell 7 " + plain, "winexec 7 notepad.exe " + plain},
         "notepad.exe " + plain,
         33},
        {"missing document: notepad",
         Path("gone.qzt"),
         nullptr,
         {"winexec 7 notepad.exe " + Path("gone.qzt")},
         "notepad.exe " + Path("gone.qzt"),
         33},
        {"program", tool, nullptr, {"winexec 7 \"" + tool + "\""}, "\"" + tool + "\"", 33},
    };
    const LaunchServices services{RecordedWinExec, RecordedShellStart};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        g_calls.clear();
        WriteProfileStringA("Extensions", "qzt", row.winIniValue);
        LaunchResult result = LaunchEntry(row.entry.c_str(), services);
        EXPECT_EQ(g_calls, row.calls);
        EXPECT_EQ(result.strStarted.str(), row.started);
        EXPECT_EQ(result.nValue, row.value);
    }
    WriteProfileStringA("Extensions", "qzt", nullptr);

    // The one real start: the registered opener with the document whole,
    // minimized without activation.
    std::vector<RecordedStart> starts;
    for (int i = 0; i < 500 && (starts = ReadRecorderLog(recorderLog)).empty(); ++i) {
        Sleep(20);
    }
    SetEnvironmentVariableA(kRecorderLogVariable, nullptr);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].commandLine, "\"" + m_recorder + "\" \"" + report + "\"");
    EXPECT_EQ(starts[0].show, SW_SHOWMINNOACTIVE);
}

TEST(ShellStart, AnswersInTheConventionOfTheOldStartValues) {
    TempDir dir;
    const std::string plain = dir.File("plain.zzq");
    WriteTestFile(plain, "x");
    struct Row {
        const char* name;
        std::string file;
        UINT value;
    } kRows[] = {
        {"type nobody registered", plain, platform::kNoAssociation},
        {"missing file", dir.File("gone.zzq"), 2},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::ShellStart(row.file.c_str(), SW_SHOWMINNOACTIVE), row.value);
    }
}

} // namespace
