// Start-up groups without a press: "quenzar.exe /run LIST.qzr" loads the list
// and runs it as a press of Run would, and the shell's "Run" command on a
// list file starts exactly that.
#include "e2e/launch_fixture.h"
#include "support/window_text.h"

namespace testing_support {
namespace {

void StoreQuitAfterRun(const char* pszState) {
    WritePrivateProfileStringA("PARAMETRES", "Quit_after_Running", pszState,
                               SettingsFilePath().c_str());
}

class RunSwitch : public LaunchFixture {
protected:
    // Expects every entry started, minimized, in order, and the log of it.
    void ExpectRan(const std::vector<std::string>& entries) {
        std::vector<RecordedStart> starts = WaitForStarts(entries.size());
        ASSERT_EQ(starts.size(), entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(starts[i].commandLine, entries[i]);
            EXPECT_EQ(starts[i].show, SW_SHOWMINNOACTIVE);
        }
        EXPECT_EQ(ReadExistingFile(LogPath()), LogOfStarts(entries));
    }

    void ExpectExitWithZero() {
        DWORD exitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(exitCode)) << "the program did not end";
        EXPECT_EQ(exitCode, 0u);
    }
};

TEST_F(RunSwitch, RunsTheListAtOnceAndQuitsWhenTheCheckBoxIsSet) {
    struct Row {
        const char* pszSwitch;
        const char* pszFolder;
        bool bQuoted;
    };
    const Row kRows[] = {
        {"/run", "lists", false}, {"/run", "my lists", true}, {"/RUN", "lists", false},
        {"-run", "lists", false}, {"-Run", "my lists", true}, {"/rUn", "lists", true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.pszSwitch) + " " + row.pszFolder);
        DeletePath(m_recorderLog);
        StoreQuitAfterRun("1");
        const std::string folder = m_dir.File(row.pszFolder);
        CreateDirectoryA(folder.c_str(), nullptr);
        const std::vector<std::string> entries = {RecorderEntry("one"), RecorderEntry("two")};
        std::string list = WriteList(entries, folder + "\\work.qzr");
        if (row.bQuoted) {
            list = "\"" + list + "\"";
        }
        ASSERT_TRUE(m_program.Start(m_app, std::string(row.pszSwitch) + " " + list));
        ExpectExitWithZero();
        ExpectRan(entries);
        EXPECT_EQ(StoredSetting(), "1");
    }
}

TEST_F(RunSwitch, WithTheCheckBoxClearTheProgramRunsAndStaysOpenWithTheList) {
    StoreQuitAfterRun("0");
    const std::vector<std::string> entries = {RecorderEntry("stay")};
    ASSERT_TRUE(m_program.Start(m_app, "/run \"" + WriteList(entries) + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    ExpectRan(entries);
    EXPECT_TRUE(m_program.Running());
    EXPECT_EQ(ListBoxEntries(m_program.Control(IDC_PROGRAMS)), entries);
    // A list loaded and run is not changed: Quit asks nothing.
    QuitCleanly();
}

// An entry turned off counts as neither started nor failed: a /run whose
// only entry that does not start is turned off ends with 0 and shows no
// notice; the same entry on ends with 1.
TEST_F(RunSwitch, AnEntryTurnedOffIsNoFailureForTheExitCode) {
    const std::string missing = m_dir.File("missing.exe");
    struct Row {
        const char* name;
        std::string line;
        const char* options;
        DWORD exitCode;
    };
    const Row rows[] = {
        {"turned off", ";" + missing, "/run /quit", 0},
        // /quiet: the notice of the failed start would keep the program 15 s.
        {"on", missing, "/run /quit /quiet", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DeletePath(m_recorderLog);
        const std::vector<std::string> lines = {RecorderEntry("one"), row.line};
        ASSERT_TRUE(
            m_program.Start(m_app, std::string(row.options) + " \"" + WriteList(lines) + "\""));
        DWORD exitCode = 99;
        ASSERT_TRUE(m_program.WaitForExit(exitCode, 10000)) << "the program did not end at once";
        EXPECT_EQ(exitCode, row.exitCode);
        EXPECT_EQ(WaitForStarts(1).size(), 1u);
    }
}

// A list that does not load, named as a user types it (a path with blanks
// unquoted) or otherwise: its box, then the program ends with 2 and leaves
// no window, so a script never waits on one.
TEST_F(RunSwitch, AListThatDoesNotLoadIsReportedAndTheStartEndsWith2) {
    const std::string kEarlierLog =
        "Launching : earlier, Return value is : 33 (OK if above 32)\r\n\r\n";
    const std::string kNames[] = {m_dir.File("My Lists\\missing list.qzr"), m_dir.File("gone.qzr"),
                                  m_dir.Path(), "NUL"};
    for (const std::string& name : kNames) {
        SCOPED_TRACE(name);
        StoreQuitAfterRun("0");
        WriteTestFile(LogPath(), kEarlierLog);
        ASSERT_TRUE(m_program.Start(m_app, "/run " + name));
        HWND box = m_program.WaitForBox(30000);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)), "An error was reported, the file '" + name +
                                                           "' was not opened, please try again.");
        EXPECT_EQ(FindProcessWindow(m_program.ProcessId(), "Quenzar!"), nullptr)
            << "the main window came up under the box";
        m_program.AnswerBox(box, IDOK);
        DWORD exitCode = 0;
        ASSERT_TRUE(m_program.WaitForExit(exitCode, 10000)) << "the program waits after the box";
        EXPECT_EQ(exitCode, 2u);
        EXPECT_TRUE(ReadRecorderLog(m_recorderLog).empty());
        EXPECT_EQ(ReadExistingFile(LogPath()), kEarlierLog);
    }
}

TEST_F(RunSwitch, TheSwitchAloneOpensAnEmptyListAndRunsNothing) {
    StoreQuitAfterRun("1");
    for (const char* pszCmdLine : {"/run", "-RUN", "/run   "}) {
        SCOPED_TRACE(pszCmdLine);
        DeletePath(LogPath());
        ASSERT_TRUE(m_program.Start(m_app, pszCmdLine));
        ASSERT_NE(m_program.WaitForWindow(), nullptr);
        Sleep(500);
        EXPECT_TRUE(m_program.Running()) << "the program quit";
        EXPECT_TRUE(ListBoxEntries(m_program.Control(IDC_PROGRAMS)).empty());
        EXPECT_FALSE(FileExists(LogPath())) << "a Run happened";
        QuitCleanly();
    }
}

// Full paths as a program started in this process's current directory
// makes them ("/runx.qzr" is at the root of the drive, or under Wine the
// Unix root).
std::string FullPathHere(const char* pszName) {
    char full[MAX_PATH * 2] = {};
    GetFullPathNameA(pszName, sizeof full, full, nullptr);
    return full;
}

std::string CurrentDirectory() {
    char directory[MAX_PATH * 2] = {};
    GetCurrentDirectoryA(sizeof directory, directory);
    return directory;
}

TEST_F(RunSwitch, ANameThatMerelyBeginsWithTheSwitchIsAPath) {
    StoreQuitAfterRun("1");
    const std::vector<std::string> entries = {RecorderEntry("never")};
    // The process id keeps these names, which stand outside the test's own
    // folder, apart from those of another test run on the same machine.
    const std::string tag = std::to_string(GetCurrentProcessId());
    for (const std::string& name : {"/runx" + tag + ".qzr", "-runx" + tag + ".qzr"}) {
        SCOPED_TRACE(name);
        const std::string file = FullPathHere(name.c_str());
        WriteList(entries, file);
        ASSERT_TRUE(m_program.StartIn(CurrentDirectory(), m_app, name));
        HWND dialog = m_program.WaitForWindow();
        DeletePath(file);
        ASSERT_NE(dialog, nullptr);
        Sleep(500);
        EXPECT_EQ(ListBoxEntries(m_program.Control(IDC_PROGRAMS)), entries);
        EXPECT_TRUE(ReadRecorderLog(m_recorderLog).empty()) << "a Run happened";
        QuitCleanly();
    }
}

// Loaded from a relative path with another current directory, the list is
// named by its full path: the save prompt's caption shows it.
TEST_F(RunSwitch, ARelativeListPathIsNamedByItsFullPath) {
    StoreQuitAfterRun("0");
    const std::string lists = m_dir.File("lists");
    CreateDirectoryA(lists.c_str(), nullptr);
    const std::vector<std::string> entries = {RecorderEntry("rel"), RecorderEntry("kept")};
    const std::string full = WriteList(entries, lists + "\\a.qzr");
    for (bool bRun : {true, false}) {
        SCOPED_TRACE(bRun ? "/run lists\\a.qzr" : "lists\\a.qzr");
        DeletePath(m_recorderLog);
        ASSERT_TRUE(m_program.StartIn(m_dir.Path(), m_app,
                                      std::string(bRun ? "/run " : "") + "lists\\a.qzr"));
        ASSERT_NE(m_program.WaitForWindow(), nullptr);
        if (bRun) {
            ExpectRan(entries);
        }
        // Deleting an entry changes the list, so Quit asks under the list's name.
        HWND prompt = DeleteFirstEntryAndQuit();
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(WindowText(prompt), full);
        EXPECT_EQ(WindowText(GetDlgItem(prompt, 0xFFFF)),
                  "The file was changed, would you like to save it?");
        m_program.AnswerBox(prompt, IDNO);
        ExpectExitWithZero();
        EXPECT_EQ(ReadExistingFile(full),
                  RecorderEntry("rel") + "\n" + RecorderEntry("kept") + "\n");
    }
}

TEST_F(RunSwitch, TheShellsRunCommandOnAListFileRunsIt) {
    StoreQuitAfterRun("1");
    // A start registers the program's type with its Open and Run commands.
    ASSERT_TRUE(m_program.Start(m_app));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    QuitCleanly();
    const std::string command = "\"" + m_app + "\" /run \"%1\"";
    for (const std::string& classes : {std::string("Software\\Classes\\"), std::string()}) {
        HKEY hRoot = classes.empty() ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
        SCOPED_TRACE(classes.empty() ? "HKEY_CLASSES_ROOT" : "HKEY_CURRENT_USER");
        EXPECT_EQ(RegistryDefault(hRoot, classes + ".qzr"), "Quenzar.LaunchList");
        EXPECT_EQ(RegistryDefault(hRoot, classes + "Quenzar.LaunchList\\shell\\run"), "&Run");
        EXPECT_EQ(RegistryDefault(hRoot, classes + "Quenzar.LaunchList\\shell\\run\\command"),
                  command);
    }

    // Started as the shell starts a verb: "%1" becomes the file's path.
    const std::string folder = m_dir.File("start up");
    CreateDirectoryA(folder.c_str(), nullptr);
    const std::vector<std::string> entries = {RecorderEntry("verb")};
    const std::string list = WriteList(entries, folder + "\\group.qzr");
    std::string commandLine =
        RegistryDefault(HKEY_CLASSES_ROOT, "Quenzar.LaunchList\\shell\\run\\command");
    commandLine.replace(commandLine.find("%1"), 2, list);
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                               &startup, &info));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 20000), WAIT_OBJECT_0)
        << "the program did not quit";
    DWORD exitCode = 1;
    GetExitCodeProcess(info.hProcess, &exitCode);
    EXPECT_EQ(exitCode, 0u);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    ExpectRan(entries);
}

} // namespace
} // namespace testing_support
