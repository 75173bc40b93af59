/*
 * Runs the setup and the uninstaller as child processes and reads back what they leave on disk, in
 * the Start menu and in the registry. Both runs go through RunAndWaitForAll, which holds the whole
 * process tree in a job. The readers report a missing item as an empty string, 0 or false and fail
 * no test themselves, so the caller's comparison does that. The registry entry the installer
 * writes is also how a leftover install is found again, so cleaning up needs no memory of earlier
 * runs.
 */
#include "package/installed_copy.h"

#include "support/test_paths.h"

#include <shlobj.h>
#include <shobjidl.h>

namespace testing_support {

// A const at namespace scope is local to its file by default; the extern declaration in the header
// makes this one visible to the tests.
const char* const kUninstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quenzar";

namespace {

const char* const kUninstallList = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";

// The buffer has the MAX_PATH size the call requires. On failure the result is normally empty, and
// callers append to it unchecked.
std::string KnownFolder(int csidl) {
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

} // namespace

std::string SetupPath() {
    // The two literals are joined by the compiler, so QUENZAR_SETUP_NAME has to be a string
    // literal.
    return ProgramFile("dist\\" QUENZAR_SETUP_NAME);
}

std::string StagedFile(const std::string& name) {
    return ProgramFile("package\\" + name);
}

std::vector<std::string> StagedHelpPictures() {
    std::vector<std::string> pictures;
    // An empty name yields the staging folder itself, with its trailing backslash.
    for (const std::string& name : ListDirectory(StagedFile(""))) {
        // rfind from position 0 tests the prefix only. Quenzar_Help_main.png is taken;
        // Quenzar_Help.html is not, having no underscore after Help.
        if (name.rfind("Quenzar_Help_", 0) == 0 && name.size() > 4 &&
            name.compare(name.size() - 4, 4, ".png") == 0) {
            pictures.push_back(name);
        }
    }
    return pictures;
}

std::vector<std::string> InstalledFileNames() {
    // Pictures are picked up from the staging folder, but any other file added to the installer
    // must be added here, as the install test compares the exact set.
    std::vector<std::string> names = {"QNZAR_10.HLP", "Quenzar_Help.html", "README.txt",
                                      "quenzar.exe",  "uninstall.exe",     "uninstall-core.exe"};
    for (const std::string& picture : StagedHelpPictures()) {
        names.push_back(picture);
    }
    return names;
}

std::string DefaultInstallFolder() {
    return KnownFolder(CSIDL_LOCAL_APPDATA) + "\\Programs\\Quenzar";
}

std::string ShortcutPath() {
    return KnownFolder(CSIDL_PROGRAMS) + "\\Quenzar!.lnk";
}

// Every COM pointer is released before CoUninitialize, and any failing step leaves the target
// empty.
std::string ShortcutTarget() {
    std::string target;
    CoInitialize(nullptr);
    // The target is read from the link's item list, as UTF-16: Wine reads
    // the link's 8-bit path in the reader's code page, which is not the one
    // the installer wrote it in.
    IShellLinkW* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            wchar_t wide[MAX_PATH];
            // IPersistFile::Load takes UTF-16 only.
            MultiByteToWideChar(CP_ACP, 0, ShortcutPath().c_str(), -1, wide, MAX_PATH);
            wchar_t path[MAX_PATH] = L"";
            LPITEMIDLIST items = nullptr;
            // The order matters: the link has no item list until it is loaded. GetIDList hands
            // over a list the caller must free; after a failed load items is still null, which
            // CoTaskMemFree accepts.
            if (SUCCEEDED(file->Load(wide, STGM_READ)) && SUCCEEDED(link->GetIDList(&items)) &&
                SHGetPathFromIDListW(items, path)) {
                // Four bytes per UTF-16 unit are enough even when the ANSI code page is UTF-8,
                // where a unit needs at most three.
                char text[MAX_PATH * 4] = "";
                WideCharToMultiByte(CP_ACP, 0, path, -1, text, sizeof text, nullptr, nullptr);
                target = text;
            }
            CoTaskMemFree(items);
            file->Release();
        }
        link->Release();
    }
    CoUninitialize();
    return target;
}

int UninstallEntryCount() {
    HKEY list = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kUninstallList, 0, KEY_READ, &list) != ERROR_SUCCESS) {
        return 0;
    }
    int count = 0;
    char name[256];
    for (DWORD i = 0;; ++i) {
        // Reset on each round, because the call replaces the buffer size with the length of the
        // name it found.
        DWORD length = sizeof name;
        if (RegEnumKeyExA(list, i, name, &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        // An entry without a display name reads as "" and is not counted.
        if (RegString(HKEY_CURRENT_USER, std::string(kUninstallList) + "\\" + name,
                      "DisplayName") == "Quenzar!") {
            ++count;
        }
    }
    RegCloseKey(list);
    return count;
}

// An empty name asks for the key's default value. On false, value is left untouched; text that
// does not fit the buffer also gives false.
bool ReadRegString(HKEY root, const std::string& key, const std::string& name, std::string& value) {
    char buffer[2048];
    DWORD size = sizeof buffer;
    if (RegGetValueA(root, key.c_str(), name.empty() ? nullptr : name.c_str(), RRF_RT_REG_SZ,
                     nullptr, buffer, &size) != ERROR_SUCCESS) {
        return false;
    }
    value = buffer;
    return true;
}

std::string RegString(HKEY root, const std::string& key, const std::string& name) {
    std::string value;
    ReadRegString(root, key, name, value);
    return value;
}

// True only when the key can be opened for reading.
bool RegKeyExists(HKEY root, const std::string& key) {
    HKEY handle = nullptr;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(handle);
    return true;
}

// The prefix must end in a backslash or be empty, and the values must stay in the order of the
// struct's fields. Missing ones come back as "", so a partial registration compares unequal to a
// full one.
ListTypeKeys ReadListTypeKeys(HKEY root, const std::string& prefix) {
    const std::string type = prefix + "Quenzar.LaunchList";
    return {RegString(root, prefix + ".qzr"), RegString(root, type),
            RegString(root, type + "\\DefaultIcon"),
            RegString(root, type + "\\shell\\open\\command"),
            RegString(root, type + "\\shell\\run\\command")};
}

// Also false when the process cannot be started; exitCode then stays STILL_ACTIVE.
bool RunAndWaitForAll(const std::string& commandLine, DWORD& exitCode) {
    const DWORD timeoutMs = 60000;
    exitCode = STILL_ACTIVE;
    // A job whose port reports when its last process has ended: the
    // uninstaller hands its work to a copy of itself and returns at once.
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    HANDLE port = CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1);
    JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{job, port};
    // The port is tied to the job before any process enters it, so that the message about the last
    // one ending is not missed.
    SetInformationJobObject(job, JobObjectAssociateCompletionPortInformation, &association,
                            sizeof association);
    // CreateProcessA takes a writable buffer, so the text is copied along with its terminator.
    std::vector<char> buffer(commandLine.begin(), commandLine.end());
    buffer.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    bool done = false;
    // Started suspended so that it joins the job before its first instruction; a child it started
    // earlier would escape the job.
    if (CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                       nullptr, &startup, &info)) {
        AssignProcessToJobObject(job, info.hProcess);
        ResumeThread(info.hThread);
        if (WaitForSingleObject(info.hProcess, timeoutMs) == WAIT_OBJECT_0) {
            GetExitCodeProcess(info.hProcess, &exitCode);
            DWORD message = 0;
            ULONG_PTR key = 0;
            LPOVERLAPPED overlapped = nullptr;
            // Messages about processes starting and ending come through the same port and are
            // skipped until the job is empty.
            while (GetQueuedCompletionStatus(port, &message, &key, &overlapped, timeoutMs)) {
                if (message == JOB_OBJECT_MSG_ACTIVE_PROCESS_ZERO) {
                    done = true;
                    break;
                }
            }
        }
        if (!done) {
            // Ends whatever still runs, so that a stuck installer cannot disturb the next test.
            TerminateJobObject(job, 255);
        }
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    CloseHandle(port);
    CloseHandle(job);
    return done;
}

DWORD RunSetup(const std::string& arguments) {
    DWORD exitCode = STILL_ACTIVE;
    // Arguments are appended as given, so a /D= folder with blanks goes unquoted.
    RunAndWaitForAll("\"" + SetupPath() + "\" " + arguments, exitCode);
    return exitCode;
}

DWORD RunUninstaller(const std::string& folder) {
    DWORD exitCode = STILL_ACTIVE;
    RunAndWaitForAll("\"" + folder + "\\uninstall.exe\" /S", exitCode);
    return exitCode;
}

void UninstallIfInstalled() {
    std::string folder;
    // The folder is read first, since a successful uninstall deletes the entry. The two deletions
    // after it cover an uninstaller that is gone or failed halfway.
    if (ReadRegString(HKEY_CURRENT_USER, kUninstallKey, "InstallLocation", folder)) {
        RunUninstaller(folder);
        RegDeleteTreeA(HKEY_CURRENT_USER, kUninstallKey);
        DeletePath(folder);
    }
}

} // namespace testing_support
