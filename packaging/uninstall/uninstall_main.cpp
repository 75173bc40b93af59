// uninstall.exe: the command that removes the installed copy and returns only
// when the removal is done, silent (/S) or not, so that a script that
// uninstalls and then installs again never races it. The uninstaller proper,
// uninstall-core.exe beside it, hands its work to a copy of itself in the
// temporary folder and returns at once when it is started plainly; started
// with "_?=<folder>" it works in place and returns when it is done. This
// program starts it so, waits for it, then takes the core and itself out of
// the folder, and the folder when nothing of the user's is left in it. Its
// exit code is the uninstaller's.
#include <windows.h>

#include <string>

namespace {

const wchar_t kCoreName[] = L"uninstall-core.exe";
// The exit code when the uninstaller cannot be started at all.
const DWORD kNotStarted = 2;

// The full path of this program file.
std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = ::GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) {
            return std::wstring();
        }
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// The arguments this program was given: its command line after the program
// name, as the system's parser reads that name (quoted or not).
std::wstring OwnArguments() {
    const wchar_t* p = ::GetCommandLineW();
    if (*p == L'"') {
        for (++p; *p != L'\0' && *p != L'"'; ++p) {
        }
        if (*p == L'"') {
            ++p;
        }
    } else {
        while (*p != L'\0' && *p != L' ' && *p != L'\t') {
            ++p;
        }
    }
    while (*p == L' ' || *p == L'\t') {
        ++p;
    }
    return p;
}

// Runs the uninstaller in place with these arguments and waits for it;
// answers its exit code, or kNotStarted.
DWORD RunCore(const std::wstring& folder, const std::wstring& arguments) {
    const std::wstring core = folder + L"\\" + kCoreName;
    // "_?=" comes last, with the folder unquoted.
    std::wstring commandLine = L"\"" + core + L"\" " + arguments + L" _?=" + folder;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    if (!::CreateProcessW(core.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                          folder.c_str(), &startup, &info)) {
        return kNotStarted;
    }
    ::CloseHandle(info.hThread);
    ::WaitForSingleObject(info.hProcess, INFINITE);
    DWORD exitCode = kNotStarted;
    ::GetExitCodeProcess(info.hProcess, &exitCode);
    ::CloseHandle(info.hProcess);
    return exitCode;
}

// Takes this running program file out of the folder: it cannot be deleted
// while it runs, but it can be moved, into the temporary folder, where it is
// deleted at the next restart when the system allows that.
void MoveOwnFileAway(const std::wstring& path) {
    wchar_t tempFolder[MAX_PATH + 1] = L"";
    wchar_t tempFile[MAX_PATH + 1] = L"";
    if (::GetTempPathW(MAX_PATH + 1, tempFolder) != 0 &&
        ::GetTempFileNameW(tempFolder, L"qzu", 0, tempFile) != 0) {
        // Nor can a folder be removed while it is a process's current one.
        ::SetCurrentDirectoryW(tempFolder);
        ::DeleteFileW(tempFile);
        if (::MoveFileExW(path.c_str(), tempFile, 0)) {
            ::MoveFileExW(tempFile, nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
            return;
        }
    }
    // On another drive than the temporary folder: gone at the next restart.
    ::MoveFileExW(path.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    const std::wstring path = OwnPath();
    const size_t slash = path.rfind(L'\\');
    if (slash == std::wstring::npos) {
        return static_cast<int>(kNotStarted);
    }
    const std::wstring folder = path.substr(0, slash);
    const DWORD exitCode = RunCore(folder, OwnArguments());
    // Cancelled, or refused while the program runs: everything stays.
    if (exitCode != 0) {
        return static_cast<int>(exitCode);
    }
    ::DeleteFileW((folder + L"\\" + kCoreName).c_str());
    MoveOwnFileAway(path);
    // Only when it is empty: the user's list files and a launch log stay.
    ::RemoveDirectoryW(folder.c_str());
    return 0;
}
