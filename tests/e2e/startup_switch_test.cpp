// The list's sign-in shortcut as the real program makes it: /startup and
// /nostartup with no window and their exit codes, the window menu's command
// sent to the running program, two lists of one name, the shortcuts of
// another copy of the program and of edited arguments taken for the list's
// own while shortcuts to anything else stay, the boxes of failures, a real
// sign-in (wineboot) that runs the list and quits, and "Show the launch log"
// with no program for its type.
#include "launch_fixture.h"
#include "support/startup_folder.h"
#include "support/window_text.h"
#include "support/document_types.h"

#include <tlhelp32.h>

namespace testing_support {
namespace {

using Names = std::vector<std::string>;

class StartAtSignIn : public LaunchFixture {
protected:
    // A list file of recorder entries in a folder of the test; its path.
    std::string ListIn(const std::string& folder, const std::string& name,
                       const std::vector<std::string>& entries = {}) const {
        const std::string dir = m_dir.File(folder);
        CreateDirectoryA(dir.c_str(), nullptr);
        return WriteList(entries.empty() ? std::vector<std::string>{RecorderEntry("one")} : entries,
                         dir + "\\" + name);
    }

    // Runs the program (or another copy of it) with the switch and the
    // quoted list; its exit code. A box it shows is answered with OK and its
    // text kept in m_boxText.
    DWORD RunSwitch(const std::string& option, const std::string& list,
                    const std::string& programFile = {}) {
        m_boxText.clear();
        ProcessDriver program;
        EXPECT_TRUE(
            program.Start(programFile.empty() ? m_app : programFile, option + " \"" + list + "\""));
        if (HWND box = program.WaitForBox(3000)) {
            m_boxText = WindowText(GetDlgItem(box, 0xFFFF));
            m_boxOwner = GetWindow(box, GW_OWNER);
            program.AnswerBox(box, IDOK);
        }
        DWORD exitCode = 259;
        EXPECT_TRUE(program.WaitForExit(exitCode));
        EXPECT_EQ(FindProcessWindow(program.ProcessId(), "Quenzar!"), nullptr);
        return exitCode;
    }

    ShortcutFields Shortcut(const std::string& name) const {
        ShortcutFields fields;
        EXPECT_TRUE(ReadShortcut(StartupFolderPath() + "\\" + name, fields)) << name;
        return fields;
    }

    static std::string Arguments(const std::string& list) {
        return "/run /skiprunning /quit \"" + list + "\"";
    }

    ClearedStartupFolder m_startup;
    std::string m_boxText;
    HWND m_boxOwner = nullptr;
};

TEST_F(StartAtSignIn, MakesAndRemovesTheShortcutWithNoWindow) {
    const std::string list = ListIn("Списки für Café", "работа 一覧 plan.qzr");
    EXPECT_EQ(0u, RunSwitch("/startup", list));
    EXPECT_EQ(m_boxText, "");
    ASSERT_EQ(Names{"работа 一覧 plan - Quenzar!.lnk"}, StartupShortcutNames());
    const ShortcutFields fields = Shortcut("работа 一覧 plan - Quenzar!.lnk");
    EXPECT_EQ(fields.target, m_app);
    EXPECT_EQ(fields.arguments, Arguments(list));
    EXPECT_EQ(fields.folder, m_dir.File("Списки für Café"));
    EXPECT_EQ(fields.showInFile, SW_SHOWMINNOACTIVE);
    EXPECT_EQ(fields.iconFile, m_app);
    // Made twice, it is there once.
    EXPECT_EQ(0u, RunSwitch("-STARTUP", list));
    EXPECT_EQ(Names{"работа 一覧 plan - Quenzar!.lnk"}, StartupShortcutNames());

    EXPECT_EQ(0u, RunSwitch("/nostartup", list));
    EXPECT_EQ(Names{}, StartupShortcutNames());
    EXPECT_EQ(0u, RunSwitch("/nostartup", list));
    EXPECT_EQ(m_boxText, "");
}

// The shortcut names the list by its full path, also when the command line
// named it from its own folder.
TEST_F(StartAtSignIn, AListNamedFromItsFolderGetsItsFullPath) {
    const std::string list = ListIn("lists", "work.qzr");
    ProcessDriver program;
    ASSERT_TRUE(program.StartIn(m_dir.File("lists"), m_app, "/startup work.qzr"));
    DWORD exitCode = 259;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(Shortcut("work - Quenzar!.lnk").arguments, Arguments(list));
}

TEST_F(StartAtSignIn, TwoListsOfOneNameGetTwoShortcuts) {
    const std::string first = ListIn("home", "work.qzr");
    const std::string second = ListIn("office", "work.qzr");
    EXPECT_EQ(0u, RunSwitch("/startup", first));
    EXPECT_EQ(0u, RunSwitch("/startup", second));
    EXPECT_EQ((Names{"work - Quenzar! (2).lnk", "work - Quenzar!.lnk"}), StartupShortcutNames());
    EXPECT_EQ(Shortcut("work - Quenzar!.lnk").arguments, Arguments(first));
    EXPECT_EQ(Shortcut("work - Quenzar! (2).lnk").arguments, Arguments(second));

    EXPECT_EQ(0u, RunSwitch("/nostartup", first));
    EXPECT_EQ(Names{"work - Quenzar! (2).lnk"}, StartupShortcutNames());
    EXPECT_EQ(Shortcut("work - Quenzar! (2).lnk").arguments, Arguments(second));
}

// A shortcut made by another copy of the program (the zip's beside the
// installed one), and one whose arguments the user edited, start the list:
// /startup adds nothing beside them and /nostartup takes both away. A
// shortcut of another program that opens the list, and another copy's
// shortcut of another list, stay as they were.
TEST_F(StartAtSignIn, AnotherCopysAndAnEditedShortcutAreTheListsOwn) {
    const std::string list = ListIn("my lists", "work.qzr");
    const std::string other = ListIn("my lists", "home.qzr");
    const std::string copyFolder = m_dir.File("Quenzar zip");
    CreateDirectoryA(copyFolder.c_str(), nullptr);
    const std::string copy = copyFolder + "\\QUENZAR.EXE";
    ASSERT_TRUE(CopyFileA(m_app.c_str(), copy.c_str(), FALSE));
    EXPECT_EQ(0u, RunSwitch("/startup", list, copy));
    EXPECT_EQ(0u, RunSwitch("/startup", other, copy));
    ASSERT_EQ((Names{"home - Quenzar!.lnk", "work - Quenzar!.lnk"}), StartupShortcutNames());
    EXPECT_EQ(Shortcut("work - Quenzar!.lnk").target, copy);
    const std::string edited = StartupFolderPath() + "\\morning.lnk";
    ASSERT_TRUE(MakeShortcut(edited, m_app,
                             "/run /pause 2 /skiprunning /quit \"" +
                                 m_dir.File("MY LISTS\\Work.qzr") + "\"",
                             m_appDir, SW_SHOWMINNOACTIVE));
    const std::string opener = StartupFolderPath() + "\\notes.lnk";
    ASSERT_TRUE(MakeShortcut(opener, "c:\\windows\\notepad.exe", "\"" + list + "\"", m_appDir));
    const Names all = {"home - Quenzar!.lnk", "morning.lnk", "notes.lnk", "work - Quenzar!.lnk"};
    ASSERT_EQ(all, StartupShortcutNames());
    const std::string keptBytes =
        ReadExistingFile(opener) + ReadExistingFile(StartupFolderPath() + "\\home - Quenzar!.lnk");

    EXPECT_EQ(0u, RunSwitch("/startup", list));
    EXPECT_EQ(all, StartupShortcutNames()) << "a second shortcut of the list";
    EXPECT_EQ(0u, RunSwitch("/nostartup", list));
    EXPECT_EQ((Names{"home - Quenzar!.lnk", "notes.lnk"}), StartupShortcutNames());
    EXPECT_EQ(ReadExistingFile(opener) +
                  ReadExistingFile(StartupFolderPath() + "\\home - Quenzar!.lnk"),
              keptBytes);
}

// A list that is not there, and a shortcut that cannot be taken away, end
// with 2 after a box that names them; the box has no owner window.
TEST_F(StartAtSignIn, FailuresEndWithTwoAfterABox) {
    const std::string missing = m_dir.File("no such list.qzr");
    EXPECT_EQ(2u, RunSwitch("/startup", missing));
    EXPECT_EQ(m_boxText, "An error was reported, the file '" + missing +
                             "' was not opened, please try again.");
    EXPECT_EQ(m_boxOwner, nullptr);
    EXPECT_EQ(Names{}, StartupShortcutNames());

    const std::string list = ListIn("lists", "work.qzr");
    EXPECT_EQ(0u, RunSwitch("/startup", list));
    const std::string shortcut = StartupFolderPath() + "\\work - Quenzar!.lnk";
    ASSERT_TRUE(SetFileAttributesA(shortcut.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(2u, RunSwitch("/nostartup", list));
    SetFileAttributesA(shortcut.c_str(), FILE_ATTRIBUTE_NORMAL);
    const std::string text =
        "The shortcut '" + shortcut + "' that starts the list at sign-in could not be removed: ";
    EXPECT_EQ(m_boxText.substr(0, text.size()), text);
    EXPECT_EQ(Names{"work - Quenzar!.lnk"}, StartupShortcutNames());
}

// The window menu's command sent to the running program makes the shortcut
// of the list it has open, and sent again takes it away.
TEST_F(StartAtSignIn, TheWindowMenuCommandOfTheRunningProgram) {
    const std::string list = ListIn("my lists", "work.qzr");
    ASSERT_TRUE(m_program.Start(m_app, "\"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    auto choose = [this]() {
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(m_program.Window(), WM_SYSCOMMAND, IDM_STARTATSIGNIN, 0, SMTO_NORMAL,
                            30000, &ignored);
    };
    choose();
    ASSERT_EQ(Names{"work - Quenzar!.lnk"}, StartupShortcutNames());
    const ShortcutFields fields = Shortcut("work - Quenzar!.lnk");
    EXPECT_EQ(fields.target, m_app);
    EXPECT_EQ(fields.arguments, Arguments(list));
    choose();
    EXPECT_EQ(Names{}, StartupShortcutNames());
    QuitCleanly();
}

// The program files of the running processes of this prefix.
std::vector<std::string> RunningPrograms() {
    std::vector<std::string> programs;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID);
        wchar_t path[MAX_PATH * 2] = L"";
        DWORD length = MAX_PATH * 2;
        if (process != nullptr && QueryFullProcessImageNameW(process, 0, path, &length)) {
            char narrow[MAX_PATH * 4] = "";
            WideCharToMultiByte(CP_ACP, 0, path, -1, narrow, sizeof narrow, nullptr, nullptr);
            programs.push_back(narrow);
        }
        if (process != nullptr) {
            CloseHandle(process);
        }
    }
    CloseHandle(snapshot);
    return programs;
}

bool IsRunning(const std::string& program) {
    for (const std::string& running : RunningPrograms()) {
        if (lstrcmpiA(running.c_str(), program.c_str()) == 0) {
            return true;
        }
    }
    return false;
}

// Ends every process of the program file when it goes: a copy that a
// sign-in started and that did not quit must not outlive the test.
class EndedWhenDone {
public:
    explicit EndedWhenDone(std::string program) : m_program(std::move(program)) {}
    ~EndedWhenDone() {
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot, &entry); more;
             more = Process32NextW(snapshot, &entry)) {
            HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE,
                                         FALSE, entry.th32ProcessID);
            wchar_t path[MAX_PATH * 2] = L"";
            DWORD length = MAX_PATH * 2;
            if (process != nullptr && QueryFullProcessImageNameW(process, 0, path, &length) &&
                ToWide(m_program) == path) {
                TerminateProcess(process, 1);
            }
            if (process != nullptr) {
                CloseHandle(process);
            }
        }
        CloseHandle(snapshot);
    }
    EndedWhenDone(const EndedWhenDone&) = delete;
    EndedWhenDone& operator=(const EndedWhenDone&) = delete;

private:
    std::string m_program;
};

// A sign-in: wineboot, started from this program inside the prefix, starts
// the Startup folder's shortcuts. The list runs from its shortcut and the
// program quits afterwards although the check box is clear, which stays so.
TEST_F(StartAtSignIn, ASignInRunsTheListAndQuits) {
    WriteTestFile(SettingsFilePath(), StoredSettingBytes(0));
    const std::string list =
        ListIn("lists", "work.qzr", {RecorderEntry("first"), RecorderEntry("second")});
    ASSERT_EQ(0u, RunSwitch("/startup", list));
    EndedWhenDone ended(m_app);

    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    ASSERT_TRUE(StartCommandLine("\"" + std::string(system) + "\\wineboot.exe\"", 60000));
    const std::vector<RecordedStart> starts = WaitForStarts(2);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NE(starts[0].commandLine.find("first.exe"), std::string::npos);
    EXPECT_NE(starts[1].commandLine.find("second.exe"), std::string::npos);
    bool running = true;
    for (int i = 0; i < 300 && (running = IsRunning(m_app)); ++i) {
        Sleep(50);
    }
    EXPECT_FALSE(running) << "the program did not quit after the sign-in's Run";
    EXPECT_EQ(StoredSetting(), "0");
    EXPECT_EQ(ReadExistingFile(LogPath()),
              LogOfStarts({RecorderEntry("first"), RecorderEntry("second")}));
}

// With no program registered for the log's type, "Show the launch log"
// opens it with notepad.exe (here the recorder beside the program).
TEST_F(StartAtSignIn, ShowTheLaunchLogFallsBackToNotepad) {
    ASSERT_TRUE(m_program.Start(m_app));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    WriteTestFile(LogPath(), Block("x.exe", 2));
    PostMessageA(m_program.Window(), WM_SYSCOMMAND, IDM_SHOWLAUNCHLOG, 0);
    const std::vector<RecordedStart> starts = WaitForStarts(1);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].program, m_appDir + "\\notepad.exe");
    EXPECT_NE(starts[0].commandLine.find("\"" + LogPath() + "\""), std::string::npos)
        << starts[0].commandLine;
    QuitCleanly();
}

} // namespace
} // namespace testing_support
