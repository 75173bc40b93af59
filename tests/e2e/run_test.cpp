// Run in the real program: real starts of the recorder program, the launch
// log byte for byte beside the program file, quit after run, and what a log
// that cannot be created or a full disk does to a Run.
#include "e2e/launch_fixture.h"
#include "resource.h"
#include "support/document_types.h"
#include "support/key_input.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"
#include "support/window_text.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {
namespace {

class Run : public LaunchFixture {};

TEST_F(Run, EnterStartsEveryEntryInOrderMinimizedAndTheDialogKeepsTheFocus) {
    const std::string missing = m_dir.File("missing.exe");
    const std::vector<std::string> entries = {RecorderEntry("first"),  missing,
                                              RecorderEntry("second"), RecorderEntry("twice"),
                                              RecorderEntry("twice"),  ""};
    StartWith(entries);
    HWND dialog = m_program.Window();
    // From Run, two steps back in the tab order reach the list; Enter there is Run.
    ASSERT_TRUE(m_program.PressKey(VK_TAB, kShift));
    ASSERT_TRUE(m_program.PressKey(VK_TAB, kShift));
    ASSERT_TRUE(m_program.PressKey(VK_RETURN));
    std::vector<RecordedStart> starts = WaitForStarts(4);
    ASSERT_TRUE(WaitForRunEnd());
    PressRun();
    starts = WaitForStarts(8);

    ASSERT_EQ(starts.size(), 8u);
    const char* kTags[] = {"first", "second", "twice", "twice"};
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(starts[i].commandLine, RecorderEntry(kTags[i % 4]));
        EXPECT_EQ(starts[i].show, SW_SHOWMINNOACTIVE);
    }
    EXPECT_EQ(GetForegroundWindow(), dialog);
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    ASSERT_TRUE(GetGUIThreadInfo(GetWindowThreadProcessId(dialog, nullptr), &gui));
    EXPECT_EQ(gui.hwndActive, dialog);
    EXPECT_EQ(gui.hwndFocus, m_program.Control(IDC_PROGRAMS)) << "the focus moved";

    // The second Run's log alone, the missing program with its value below 32.
    std::string expected;
    for (const std::string& entry : entries) {
        expected += Block(entry, entry == missing || entry.empty() ? 2 : 33);
    }
    EXPECT_EQ(ReadExistingFile(LogPath()), expected);
    EXPECT_EQ(ListBoxEntries(m_program.Control(IDC_PROGRAMS)), entries);
    QuitCleanly();
}

// A list written in a text editor turns entries off with a leading ";":
// the program shows them so, a Run starts every other entry and gives each
// turned-off one its block, the entry without the ";", whether it names
// anything or not; the Run changes nothing of the list.
TEST_F(Run, EntriesTurnedOffAreLeftOutWithABlockOfTheirOwn) {
    const std::string missing = m_dir.File("missing.exe");
    const std::vector<std::string> lines = {RecorderEntry("one"), ";" + RecorderEntry("off"),
                                            ";" + missing, RecorderEntry("two"), ";"};
    StartWith(lines);
    EXPECT_EQ(ListBoxEntries(m_program.Control(IDC_PROGRAMS)), lines);
    PressRun();
    WaitForStarts(2);
    Sleep(500); // time for a start that should not come
    const std::vector<RecordedStart> starts = ByStartTime(ReadRecorderLog(m_recorderLog));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].commandLine, RecorderEntry("one"));
    EXPECT_EQ(starts[1].commandLine, RecorderEntry("two"));
    EXPECT_EQ(ReadExistingFile(LogPath()),
              Block(RecorderEntry("one"), 33) + "Skipping : " + RecorderEntry("off") +
                  ", turned off\r\n\r\n" + "Skipping : " + missing + ", turned off\r\n\r\n" +
                  Block(RecorderEntry("two"), 33) + "Skipping : , turned off\r\n\r\n");
    EXPECT_EQ(ListBoxEntries(m_program.Control(IDC_PROGRAMS)), lines);
    QuitCleanly();
}

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return text;
}

TEST_F(Run, DocumentsOpenThroughWinIniThenTheShellThenNotepad) {
    // .qzt opens with the recorder where the shell looks; nobody registered .nqz.
    RegisteredType type(".qzt", "\"" + m_recorder + "\" /shell \"%1\"");
    WinIniOpener opener("qzd", "\"" + m_recorder + "\" /OPEN ^.qzd");
    const std::string viaWinIni = m_dir.File("my report.qzd");
    const std::string viaShell = m_dir.File("my report.qzt");
    const std::string unknown = m_dir.File("notes.nqz");
    const std::string missing = m_dir.File("gone.qzt");
    for (const std::string& document : {viaWinIni, viaShell, unknown}) {
        WriteTestFile(document, "x");
    }
    StartWith({viaWinIni, viaShell, unknown, missing});
    PressRun();
    std::vector<RecordedStart> starts = WaitForStarts(3);

    // The log holds the command lines started, the entry itself where the
    // shell started it, and the missing document with 2: nothing opened it.
    const std::string winIniCommand =
        "\"" + LowerAscii(m_recorder) + "\" /open \"" + viaWinIni + "\"";
    EXPECT_EQ(ReadExistingFile(LogPath()), Block(winIniCommand, 33) + Block(viaShell, 33) +
                                               Block("notepad.exe " + unknown, 33) +
                                               Block(missing, 2));
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].commandLine, winIniCommand);
    EXPECT_EQ(starts[1].commandLine, "\"" + m_recorder + "\" /shell \"" + viaShell + "\"");
    EXPECT_EQ(starts[2].commandLine, "notepad.exe " + unknown);
    for (const RecordedStart& start : starts) {
        EXPECT_EQ(start.show, SW_SHOWMINNOACTIVE);
    }

    // With a WIN.INI opener for their key, the registered type goes that
    // road; the missing document of that type still opens nothing.
    WinIniOpener qztOpener("qzt", "\"" + m_recorder + "\" /ini ^.qzt");
    PressRun();
    starts = WaitForStarts(6);
    const std::string qztOpenerCommand = "\"" + LowerAscii(m_recorder) + "\" /ini ";
    const std::string qztCommand = qztOpenerCommand + "\"" + viaShell + "\"";
    ASSERT_EQ(starts.size(), 6u);
    EXPECT_EQ(starts[4].commandLine, qztCommand);
    EXPECT_EQ(ReadExistingFile(LogPath()), Block(winIniCommand, 33) + Block(qztCommand, 33) +
                                               Block("notepad.exe " + unknown, 33) +
                                               Block(missing, 2));
    QuitCleanly();
}

// The running processes of this program file name that the parent started.
std::vector<DWORD> ChildProcesses(DWORD parent, const char* pszName) {
    std::vector<DWORD> children;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32First(snapshot, &entry); more;
         more = Process32Next(snapshot, &entry)) {
        if (entry.th32ParentProcessID == parent && lstrcmpiA(entry.szExeFile, pszName) == 0) {
            children.push_back(entry.th32ProcessID);
        }
    }
    CloseHandle(snapshot);
    return children;
}

// Ends the processes when it goes: a window the test opened must not outlive
// it (it would hold the test runner's output open).
struct EndsProcesses {
    ~EndsProcesses() {
        for (DWORD id : ids) {
            HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id);
            if (process != nullptr) {
                TerminateProcess(process, 0);
                WaitForSingleObject(process, 5000);
                CloseHandle(process);
            }
        }
    }
    std::vector<DWORD> ids;
};

// Ends the program when it goes, whatever the outcome: before the files it
// holds open go.
struct EndsProgram {
    ~EndsProgram() {
        DWORD exitCode = 0;
        if (program.Running()) {
            program.WaitForExit(exitCode, 0);
        }
    }
    ProcessDriver& program;
};

TEST_F(Run, ShortcutsAndFoldersStartAsTheShellStartsThem) {
    const std::string work = m_dir.File("work folder");
    CreateDirectoryA(work.c_str(), nullptr);
    const std::string link = m_dir.File("recorder with arguments.lnk");
    ASSERT_TRUE(MakeShortcut(link, m_recorder, "--from-link \"two words\"", work));
    const std::string folder = m_dir.File("shown folder");
    CreateDirectoryA(folder.c_str(), nullptr);
    StartWith({link, folder});
    PressRun();
    // Wine shows the folder in its file manager, a new explorer.exe that
    // comes up some seconds later, not minimized (measured here).
    EndsProcesses fileManager{ChildProcesses(m_program.ProcessId(), "explorer.exe")};
    EXPECT_EQ(fileManager.ids.size(), 1u) << "the folder was not opened";
    std::vector<RecordedStart> starts = WaitForStarts(1);

    // The shortcut's target ran with the shortcut's arguments and working
    // folder, and with the shortcut's own show state (normal), not Run's.
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, m_recorder);
    EXPECT_NE(starts[0].commandLine.find(" --from-link \"two words\""), std::string::npos)
        << starts[0].commandLine;
    EXPECT_EQ(starts[0].folder, work);
    EXPECT_EQ(starts[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(ReadExistingFile(LogPath()), Block(link, 33) + Block(folder, 33));
    QuitCleanly();
}

TEST_F(Run, AProgramWithBlanksStartsItselfAndNotTheProgramNamedByItsFirstWord) {
    // Unquoted, "...\\My Programs\\quick tool.exe" would start ...\\My.exe.
    const std::string programs = m_dir.File("My Programs");
    CreateDirectoryA(programs.c_str(), nullptr);
    const std::string tool = programs + "\\quick tool.exe";
    const std::string decoy = m_dir.File("My.exe");
    ASSERT_TRUE(CopyFileA(m_recorder.c_str(), tool.c_str(), FALSE));
    ASSERT_TRUE(CopyFileA(m_recorder.c_str(), decoy.c_str(), FALSE));
    const std::string withArguments = m_recorder + " first.txt second.exe";
    StartWith({tool, withArguments});
    PressRun();
    std::vector<RecordedStart> starts = WaitForStarts(2);

    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].program, tool);
    EXPECT_EQ(starts[0].commandLine, "\"" + tool + "\"");
    EXPECT_EQ(starts[1].program, m_recorder);
    EXPECT_EQ(starts[1].commandLine, withArguments);
    EXPECT_EQ(ReadExistingFile(LogPath()),
              Block("\"" + tool + "\"", 33) + Block(withArguments, 33));
    QuitCleanly();
    for (const RecordedStart& start : ReadRecorderLog(m_recorderLog)) {
        EXPECT_NE(start.program, decoy) << "the decoy started";
    }
}

TEST_F(Run, LogIsBesideTheProgramWhateverTheCurrentDirectoryAndOnlyTheLastRunIsKept) {
    const std::string elsewhere = m_dir.File("elsewhere");
    CreateDirectoryA(elsewhere.c_str(), nullptr);
    WriteTestFile(LogPath(), "a log of an earlier Run, longer than the next one will be\r\n");
    const std::string list = m_dir.File("list.qzr");
    WriteTestFile(list, RecorderEntry("a") + "\n");
    ASSERT_TRUE(m_program.StartIn(elsewhere, m_app, "\"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    PressRun();
    PressRun();
    EXPECT_EQ(WaitForStarts(2).size(), 2u);
    EXPECT_EQ(ReadExistingFile(LogPath()), Block(RecorderEntry("a"), 33));
    EXPECT_TRUE(ListDirectory(elsewhere).empty());
    QuitCleanly();
}

TEST_F(Run, QuitAfterRunEndsTheProgramAfterTheLastStart) {
    struct Case {
        const char* name;
        std::vector<std::string> entries;
    } cases[] = {{"two entries", {RecorderEntry("1"), RecorderEntry("2")}}, {"empty list", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeletePath(m_recorderLog);
        WritePrivateProfileStringA("PARAMETRES", "Quit_after_Running", "1",
                                   SettingsFilePath().c_str());
        StartWith(c.entries);
        m_program.PressButton(IDOK);
        DWORD exitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(exitCode));
        EXPECT_EQ(exitCode, 0u);
        EXPECT_EQ(WaitForStarts(c.entries.size()).size(), c.entries.size());
        EXPECT_EQ(ReadExistingFile(LogPath()), LogOfStarts(c.entries));
        EXPECT_EQ(StoredSetting(), "1");
    }
}

TEST_F(Run, FullDiskEndsTheRunAtTheBlockThatDoesNotFit) {
    const std::string drive = SmallDrive();
    if (drive.empty()) {
        GTEST_SKIP() << "no small drive";
    }
    const std::string app = drive + "\\quenzar.exe";
    const std::string filler = drive + "\\filler.bin";
    ScopedPath appFile(app);
    ScopedPath fillerFile(filler);
    ScopedPath logFile(drive + "\\QNZAR_10.LOG");
    EndsProgram endsProgram{m_program};
    ASSERT_TRUE(CopyFileA(QuenzarPath().c_str(), app.c_str(), FALSE));
    ULARGE_INTEGER freeBytes{};
    ASSERT_TRUE(GetDiskFreeSpaceExA((drive + "\\").c_str(), &freeBytes, nullptr, nullptr));
    ASSERT_GT(freeBytes.QuadPart, 16384u);
    WriteTestFile(filler, std::string(static_cast<size_t>(freeBytes.QuadPart) - 8192, 'f'));

    WritePrivateProfileStringA("PARAMETRES", "Quit_after_Running", "1", SettingsFilePath().c_str());
    std::vector<std::string> entries;
    for (int i = 0; i < 20; ++i) {
        entries.push_back(RecorderEntry(std::to_string(i) + std::string(2000, 'x')));
    }
    StartWith(entries, app);
    PressRun();
    // The Run ended without a word, and a quit, had it been applied, would
    // have ended the program by now.
    EXPECT_EQ(m_program.WaitForBox(2000), nullptr) << "a box was shown";
    EXPECT_TRUE(m_program.Running()) << "the quit was applied";
    std::string log = ReadFileBytes(drive + "\\QNZAR_10.LOG");
    QuitCleanly();
    Sleep(500); // the last recorders finish their lines
    std::vector<RecordedStart> starts = ByStartTime(ReadRecorderLog(m_recorderLog));

    // The Run ended at the block that did not fit: its entry started, the
    // later ones did not, and every block before it is in the log whole.
    ASSERT_GE(starts.size(), 2u);
    ASSERT_LT(starts.size(), entries.size());
    std::string expected;
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(starts[i].commandLine, entries[i]);
        expected += Block(entries[i], 33);
    }
    size_t whole = expected.size() - Block(entries[starts.size() - 1], 33).size();
    EXPECT_GE(log.size(), whole);
    EXPECT_LT(log.size(), expected.size());
    EXPECT_EQ(log, expected.substr(0, log.size()));
}

TEST_F(Run, EntriesOfAnyContentEachGetTheirBlock) {
    const std::vector<std::string> entries = {
        std::string(32000, 'l') + ".exe",
        "\"" + m_dir.File("no such.exe") + "\" \"unbalanced.exe",
        "%s%n%x%p.exe",
        std::string("\x01\x02\x1b\x7f.exe"),
        std::string("€éÿ.exe"),
    };
    StartWith(entries);
    PressRun();
    std::string log = ReadExistingFile(LogPath());
    size_t blocks = 0;
    size_t at = 0;
    for (const std::string& entry : entries) {
        std::string head = "Launching : " + entry + ", Return value is : ";
        EXPECT_EQ(log.compare(at, head.size(), head), 0) << "block " << blocks;
        at = log.find("(OK if above 32)\r\n\r\n", at);
        ASSERT_NE(at, std::string::npos);
        at += 20;
        ++blocks;
    }
    EXPECT_EQ(at, log.size());

    // Ten thousand programs that do not exist: a block each, value 2.
    std::vector<std::string> missing;
    std::string expected;
    for (int i = 0; i < 10000; ++i) {
        missing.push_back(m_dir.File("gone" + std::to_string(i) + ".exe"));
        expected += Block(missing.back(), 2);
    }
    QuitCleanly();
    StartWith(missing);
    PressRun();
    EXPECT_EQ(ReadExistingFile(LogPath()), expected);
    QuitCleanly();
}

} // namespace
} // namespace testing_support
