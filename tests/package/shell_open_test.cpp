// After an install, the installed program registers itself at its first
// start, so that the shell's start of a list file opens it in that program
// with the list loaded; the uninstaller then removes what the program wrote.
#include "package/installer_fixture.h"
#include "resource.h"
#include "support/process_driver.h"
#include "support/window_text.h"

namespace testing_support {
namespace {

// The program file of the process.
std::string ImagePath(DWORD processId) {
    char path[MAX_PATH * 2] = "";
    DWORD length = sizeof path;
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process != nullptr) {
        if (!QueryFullProcessImageNameA(process, 0, path, &length)) {
            path[0] = '\0';
        }
        CloseHandle(process);
    }
    return path;
}

struct ProgramSearch {
    std::string exe;
    HWND found = nullptr;
};

BOOL CALLBACK MatchProgramWindow(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<ProgramSearch*>(param);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (IsWindowVisible(window) && WindowText(window) == "Quenzar!" &&
        lstrcmpiA(ImagePath(processId).c_str(), search.exe.c_str()) == 0) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

// Waits for the main dialog of a process started from this program file.
HWND WaitForProgramWindow(const std::string& exe) {
    ProgramSearch search{exe};
    for (DWORD start = GetTickCount(); GetTickCount() - start < 30000; Sleep(20)) {
        EnumWindows(MatchProgramWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr && WaitUntilPainted(search.found, 10000)) {
            break;
        }
    }
    return search.found;
}

// Opens the list as the shell's start command does and waits for the main
// dialog of the program file that opened it; null when none came.
HWND StartThroughTheShell(const std::string& list, const std::string& exe) {
    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    ProcessDriver shell;
    DWORD exitCode = 1;
    if (!shell.Start(std::string(system) + "\\cmd.exe", "/c start \"\" \"" + list + "\"") ||
        !shell.WaitForExit(exitCode)) {
        ADD_FAILURE() << "the shell's start of " << list << " did not run";
        return nullptr;
    }
    return WaitForProgramWindow(exe);
}

// Closes the window and waits for its process to end.
void CloseAndWait(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 20000));
    CloseHandle(process);
}

using ShellOpen = InstallerTest;

TEST_F(ShellOpen, StartOfAListFileOpensTheInstalledProgram) {
    const std::string folder = Install(UnusualFolder(m_dir.Path()));
    const std::string exe = InstalledExe(folder);
    StartAndQuit(exe);
    EXPECT_EQ(ExpectedListTypeKeys(folder),
              ReadListTypeKeys(HKEY_CURRENT_USER, "Software\\Classes\\"));

    const std::string list = m_dir.File("my start-up list.qzr");
    WriteTestFile(list, "c:\\windows\\notepad.exe\nc:\\windows\\win.ini\n");
    HWND window = StartThroughTheShell(list, exe);
    ASSERT_NE(nullptr, window) << "start did not open the list in " << exe;
    EXPECT_EQ((std::vector<std::string>{"c:\\windows\\notepad.exe", "c:\\windows\\win.ini"}),
              ListBoxEntries(GetDlgItem(window, IDC_PROGRAMS)));
    CloseAndWait(window);

    EXPECT_EQ(0u, RunUninstaller(folder));
    EXPECT_FALSE(FileExists(folder));
    for (const char* key : {".qzr", "Quenzar.LaunchList"}) {
        EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, key)) << key;
    }
    EXPECT_TRUE(FileExists(list));
}

// The installer registers the type as the program does, so a list file
// opens in the installed program before that program has ever started.
TEST_F(ShellOpen, StartOfAListFileWorksRightAfterASilentInstall) {
    const std::string folder = Install(UnusualFolder(m_dir.Path()));
    const std::string exe = InstalledExe(folder);
    EXPECT_EQ(ExpectedListTypeKeys(folder),
              ReadListTypeKeys(HKEY_CURRENT_USER, "Software\\Classes\\"));
    EXPECT_EQ(ExpectedListTypeKeys(folder), ReadListTypeKeys(HKEY_CLASSES_ROOT, ""));

    const std::string list = m_dir.File("first list.qzr");
    WriteTestFile(list, "c:\\windows\\notepad.exe\n");
    HWND window = StartThroughTheShell(list, exe);
    ASSERT_NE(nullptr, window) << "start did not open the list in " << exe;
    EXPECT_EQ(std::vector<std::string>{"c:\\windows\\notepad.exe"},
              ListBoxEntries(GetDlgItem(window, IDC_PROGRAMS)));
    CloseAndWait(window);
    EXPECT_EQ(0u, RunUninstaller(folder));
    for (const char* key : {".qzr", "Quenzar.LaunchList"}) {
        EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, key)) << key;
    }
}

// Installed into a folder of names in four scripts and an emoji, the program
// registers that path whole, and the shell's start of a list of such a name
// opens it there with its entries.
TEST_F(ShellOpen, AnInstallIntoAFolderOfAnyScriptOpensListsOfAnyScript) {
    const std::string folder = Install(m_dir.File("Программы Εφαρμογές 程序 \xF0\x9F\x9A\x80"));
    const std::string exe = InstalledExe(folder);
    StartAndQuit(exe);
    EXPECT_EQ(ListFileOpenerEntry(), "\"" + exe + "\" ^.qzr");
    EXPECT_EQ(ExpectedListTypeKeys(folder), ReadListTypeKeys(HKEY_CLASSES_ROOT, ""));

    const std::string list = m_dir.File("список λίστα 一覧 \xF0\x9F\x93\x8B.qzr");
    const std::vector<std::string> entries = {"c:\\Документы\\Отчёт.txt", "c:\\文書\\報告.txt"};
    WriteTestFile(list, entries[0] + "\n" + entries[1] + "\n");
    HWND window = StartThroughTheShell(list, exe);
    ASSERT_NE(nullptr, window) << "start did not open the list in " << exe;
    EXPECT_EQ(entries, ListBoxEntries(GetDlgItem(window, IDC_PROGRAMS)));
    CloseAndWait(window);
    EXPECT_EQ(0u, RunUninstaller(folder));
    EXPECT_FALSE(FileExists(folder));
}

} // namespace
} // namespace testing_support
