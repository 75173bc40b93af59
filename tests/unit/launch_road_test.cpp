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
#include "support/environment_variable.h"
#include "support/program_files.h"
#include "support/recorder_log.h"
#include "support/launch_roads.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

// Follows an entry through its two stages on real files: ResolveCommand picks the road and the
// command text, and LaunchEntry carries that out through a pair of start functions. The fixture
// lays out the files and registers one type opened by the recorder and one whose opener is
// missing, while the tests set and remove the WIN.INI opener row by row. Starts through the shell
// are real and the others are only noted down, so the recorder's own log shows which command lines
// truly ran. The last test calls ShellStart directly, without the fixture.
class LaunchRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_recorder = ProgramFile("recorder.exe");
        CreateDirectoryA(m_dir.File("My Programs").c_str(), nullptr);
        CreateDirectoryA(m_dir.File("a folder").c_str(), nullptr);
        CreateDirectoryA(m_dir.File("Acrobat").c_str(), nullptr);
        // My.exe stands beside the folder My Programs on purpose: in an unquoted command line
        // Windows tries the text up to the first blank as a program, and so finds My.exe before
        // quick tool.exe. Acrobat and Wombat end in the letters of a program extension but have no
        // dot.
        for (const char* name :
             {"My Programs\\quick tool.exe", "My.exe", "my report.qzt", "plain.zzq", "link.lnk",
              "noblank.exe", "Wombat", "lost opener.qzm"}) {
            WriteTestFile(m_dir.File(name), "x");
        }
    }

    std::string Path(const std::string& name) const { return m_dir.File(name); }

    SavedWinIni m_winIni;
    TempDir m_dir;
    std::string m_recorder;
    // Members are built before SetUp runs, when m_recorder is still empty, so the recorder's path
    // is asked for again here.
    RegisteredType m_type{".qzt", "\"" + ProgramFile("recorder.exe") + "\" \"%1\""};
    // A registered type whose program is no longer there.
    RegisteredType m_lostType{".qzm", "\"C:\\gone\\opener.exe\" \"%1\""};
};

TEST_F(LaunchRoadTest, EachEntryTakesItsRoad) {
    struct Row {
        const char* name;
        std::string entry;
        const char* winIniValue; // for the key "qzt"; null: none
        const char* road;
        std::string command;
    };
    // Marks the rows whose command must come out exactly as the entry was typed.
    const std::string kSame = "<same>";
    const std::string tool = Path("My Programs\\quick tool.exe");
    const std::string report = Path("my report.qzt");
    // Quotes are added only where the whole entry is an existing program with a blank in its path;
    // a missing one is left alone. In the opener row, ^.qzt gives way to the quoted document and
    // the opener's own name comes out in small letters. The device row is not found although its
    // type is registered, since Windows reserves the name con whatever extension follows.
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
        // "bat" without its dot is no program extension.
        {"folder ending in bat", Path("Acrobat"), nullptr, "shell", kSame},
        {"file ending in bat", Path("Wombat"), nullptr, "shell", kSame},
        {"missing document of a registered type", Path("gone.qzt"), nullptr, "not found", kSame},
        {"missing document with a blank", Path("gone report.zzq"), nullptr, "not found", kSame},
        {"device name", "con.qzt", nullptr, "not found", kSame},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // Null removes the key, while an empty text leaves the key with nothing in it. The two
        // differ: for the same document null leads to the shell, and the empty value still takes
        // the WIN.INI road with the entry unchanged.
        WriteProfileStringA("Extensions", "qzt", row.winIniValue);
        ResolvedCommand resolved = ResolveCommand(row.entry.c_str());
        EXPECT_STREQ(RoadName(resolved.road), row.road);
        EXPECT_EQ(resolved.strCommand.str(), row.command == kSame ? row.entry : row.command);
    }
    WriteProfileStringA("Extensions", "qzt", nullptr);
}

// The shell's real answers, with WinExec stood in for so that the default
// viewer is never really started here. Each call is recorded into calls
// with the working folder it was handed ("-" for none).
LaunchServices RecordedServices(std::vector<std::string>& calls) {
    // A std::string cannot be built from a null pointer, and the dash keeps "no folder" apart from
    // an empty folder text.
    auto folderText = [](const char* pszDirectory) {
        return std::string(pszDirectory != nullptr ? pszDirectory : "-");
    };
    // Both functions hold calls by reference, so the vector must outlive them; folderText is local
    // to this function and is therefore copied in.
    return {[&calls, folderText](const char* pszCommandLine, UINT nCmdShow,
                                 const char* pszDirectory, HANDLE* phProcess) -> UINT {
                // The caller may pass no place for a process handle. When it does, null tells it
                // that there is no process to wait for or close.
                if (phProcess != nullptr) {
                    *phProcess = nullptr;
                }
                calls.push_back("winexec " + std::to_string(nCmdShow) + " " + pszCommandLine +
                                " in " + folderText(pszDirectory));
                // Any value above 32 counts as started, so each recorded program start looks like
                // a success.
                return 33;
            },
            [&calls, folderText](const char* pszFile, UINT nCmdShow, const char* pszDirectory,
                                 HANDLE* phProcess) {
                // The call is noted before the shell is asked, so a start that the shell refuses
                // is in the list too.
                calls.push_back("shell " + std::to_string(nCmdShow) + " " + pszFile + " in " +
                                folderText(pszDirectory));
                return platform::ShellStart(pszFile, nCmdShow, pszDirectory, phProcess);
            }};
}

TEST_F(LaunchRoadTest, TheShellStartsWhatItKnowsAndNotepadTheRest) {
    const std::string recorderLog = m_dir.File("recorder.log");
    // Set before any start, because a started program takes over the environment as it is at that
    // moment.
    ScopedEnvironmentVariable recorderLogVariable(kRecorderLogVariable, recorderLog.c_str());
    const std::string report = Path("my report.qzt");
    const std::string plain = Path("plain.zzq");
    const std::string lost = Path("lost opener.qzm");
    const std::string tool = Path("My Programs\\quick tool.exe");
    struct Row {
        const char* name;
        std::string entry;
        const char* winIniValue;
        std::vector<std::string> calls;
        std::string started;
        UINT value;
    };
    // Where each start works: a program in its own folder, a document's
    // opener in the document's folder, and the shell is handed the entry's
    // folder (none for a link). What names nothing starts nothing.
    const std::string dir = m_dir.Path();
    const std::string programs = Path("My Programs");
    const std::string goneDocument = Path("gonefolder\\gone.qzt");
    // The opener is a program that exists, so in the row that uses it only the missing document
    // can be what stops the start.
    const std::string toolOpener = "\"" + tool + "\" /v ^.qzt";
    const std::string kLink = "qztest://inbox/today";
    RegisteredScheme scheme("qztest", "\"" + m_recorder + "\" /link \"%1\"");
    // The started text and the value belong to the last attempt. For plain.zzq the shell is asked
    // first and refuses, then notepad is tried, and the row expects the notepad line with its 33.
    // For the type with a missing opener the shell's 2 is final and notepad is not tried. The 7 in
    // the calls is SW_SHOWMINNOACTIVE.
    const Row kRows[] = {
        {"registered type: the shell",
         report,
         nullptr,
         {"shell 7 " + report + " in " + dir},
         report,
         33},
        {"WIN.INI opener wins over the registry",
         report,
         "viewer.exe ^.qzt",
         {"winexec 7 viewer.exe \"" + report + "\" in " + dir},
         "viewer.exe \"" + report + "\"",
         33},
        {"type nobody registered: the shell, then notepad",
         plain,
         nullptr,
         {"shell 7 " + plain + " in " + dir, "winexec 7 notepad.exe " + plain + " in " + dir},
         "notepad.exe " + plain,
         33},
        {"registered type whose program is missing: the shell's error",
         lost,
         nullptr,
         {"shell 7 " + lost + " in " + dir},
         lost,
         2},
        {"missing document with a WIN.INI opener: nothing starts",
         goneDocument,
         toolOpener.c_str(),
         {},
         goneDocument,
         2},
        {"missing document: nothing starts", Path("gone.qzt"), nullptr, {}, Path("gone.qzt"), 2},
        {"missing document in a missing folder: nothing starts",
         goneDocument,
         nullptr,
         {},
         goneDocument,
         2},
        {"link of a registered scheme: the shell, in no folder",
         kLink,
         nullptr,
         {"shell 7 " + kLink + " in -"},
         kLink,
         33},
        {"link of a scheme nobody registered: the shell's value",
         "qznone://inbox",
         nullptr,
         {"shell 7 qznone://inbox in -"},
         "qznone://inbox",
         31},
        {"program and arguments: quoted, in the program's folder",
         tool + " --x",
         nullptr,
         {"winexec 7 \"" + tool + "\" --x in " + programs},
         "\"" + tool + "\" --x",
         33},
        {"program",
         tool,
         nullptr,
         {"winexec 7 \"" + tool + "\" in " + programs},
         "\"" + tool + "\"",
         33},
        {"quoted program and arguments",
         "\"" + tool + "\" x.exe",
         nullptr,
         {"winexec 7 \"" + tool + "\" x.exe in " + programs},
         "\"" + tool + "\" x.exe",
         33},
        {"unquoted, the first word names the program Windows starts: My.exe",
         tool + " x.exe",
         nullptr,
         {"winexec 7 " + tool + " x.exe in " + dir},
         tool + " x.exe",
         33},
        {"missing program: no folder",
         Path("gone tool.exe"),
         nullptr,
         {"winexec 7 " + Path("gone tool.exe") + " in -"},
         Path("gone tool.exe"),
         33},
    };
    std::vector<std::string> calls;
    const LaunchServices services = RecordedServices(calls);
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // Emptied in place and not replaced, since the services go on writing into this same
        // vector.
        calls.clear();
        WriteProfileStringA("Extensions", "qzt", row.winIniValue);
        // The command is resolved while this row's WIN.INI value is in force, so the value has to
        // be written first.
        LaunchResult result = LaunchEntry(ResolveCommand(row.entry.c_str()), services);
        EXPECT_EQ(calls, row.calls);
        EXPECT_EQ(result.strStarted.str(), row.started);
        EXPECT_EQ(result.nValue, row.value);
    }
    WriteProfileStringA("Extensions", "qzt", nullptr);

    // The real starts: the registered opener with the document whole, and
    // the scheme's program with the link, minimized without activation.
    std::vector<RecordedStart> starts;
    // The shell returns before the recorder has written its line, so the log is read again every
    // 20 ms, for about 10 seconds at most. Two lines are awaited: of the entries handed to the
    // shell, only the registered document and the registered link have the recorder as their
    // program.
    for (int i = 0; i < 500 && (starts = ReadRecorderLog(recorderLog)).size() < 2; ++i) {
        Sleep(20);
    }
    // The lines below index both records, so the test must stop here if one is missing.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].commandLine, "\"" + m_recorder + "\" \"" + report + "\"");
    EXPECT_EQ(starts[1].commandLine, "\"" + m_recorder + "\" /link \"" + kLink + "\"");
    for (const RecordedStart& start : starts) {
        // The show value given to ShellStart has to arrive in the started program itself, not just
        // in the recorded call.
        EXPECT_EQ(start.show, SW_SHOWMINNOACTIVE);
    }
}

TEST(ShellStart, AnswersInTheConventionOfTheOldStartValues) {
    TempDir dir;
    const std::string plain = dir.File("plain.zzq");
    WriteTestFile(plain, "x");
    struct Row {
        const char* name;
        std::string file;
        // Both failures are told by the value alone: a file that exists but has no opener must
        // differ from a file that is not there, because only the first is a case for notepad.
        UINT value;
    } kRows[] = {
        {"type nobody registered", plain, platform::kNoAssociation},
        {"missing file", dir.File("gone.zzq"), 2},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // The folder and the process handle are left out here, so this also covers the call with
        // its default arguments.
        EXPECT_EQ(platform::ShellStart(row.file.c_str(), SW_SHOWMINNOACTIVE), row.value);
    }
}

} // namespace
