/*
 * Finds the shortcuts in the user's Startup folder, reads one back field by field, and empties the
 * folder around a test. The path is asked of the system on each call, so listing and clearing
 * follow the folder once the registry value has been moved. The guard object clears on
 * construction and again on destruction, and puts the registry value back last. Shell texts arrive
 * as UTF-16 and leave in the process's ANSI code page.
 */
#include "support/startup_folder.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <objbase.h>
#include <shlobj.h>

#include <algorithm>

namespace testing_support {

namespace {

const char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders";

// The length -1 makes the conversion count the closing null, so the text "ab" gives 3 and the last
// character is dropped at the end. A failed conversion gives 0, is sized as 1 and so ends as an
// empty string.
std::string Narrow(const wchar_t* text) {
    int length = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length > 0 ? length : 1), '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return narrow;
}

// The show command a shortcut file holds in its header.
int ShowCommandInFile(const std::string& path) {
    const std::string bytes = ReadFileBytes(path);
    // The field takes the four bytes 0x3C to 0x3F, so a file needs at least 0x40 bytes; a shorter
    // or unreadable one gives -1.
    if (bytes.size() < 0x40) {
        return -1;
    }
    int show = 0;
    // Copied byte by byte in the machine's own order: 07 00 00 00 gives 7 on a little-endian
    // processor.
    std::copy(bytes.begin() + 0x3C, bytes.begin() + 0x40, reinterpret_cast<char*>(&show));
    return show;
}

} // namespace

std::string StartupFolderPath() {
    PWSTR path = nullptr;
    std::string folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Startup, 0, nullptr, &path))) {
        folder = Narrow(path);
    }
    // Freed whether or not the call succeeded; freeing a null pointer does nothing.
    CoTaskMemFree(path);
    return folder;
}

std::vector<std::string> StartupShortcutNames() {
    std::vector<std::string> names;
    for (const std::string& name : ListDirectory(StartupFolderPath())) {
        // More than four characters are required, so a file named just ".lnk" is not counted,
        // while "A.LNK" is, as case is ignored.
        if (name.size() > 4 && lstrcmpiA(name.c_str() + name.size() - 4, ".lnk") == 0) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Returns true once the file has loaded; on false the fields are left as the caller passed them.
// The getters' own results are not checked, so a field the shell cannot give comes back empty.
bool ReadShortcut(const std::string& path, ShortcutFields& fields) {
    HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    bool read = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                   reinterpret_cast<void**>(&link)))) {
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            if (SUCCEEDED(file->Load(ToWide(path).c_str(), STGM_READ))) {
                wchar_t text[INFOTIPSIZE] = L"";
                // The raw form keeps environment variables such as %windir% unexpanded, as the
                // shortcut stores them.
                link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
                fields.target = Narrow(text);
                // The buffer is shared by the getters, so it is emptied before each one; otherwise
                // a getter that fails could leave the previous field's text in it.
                text[0] = L'\0';
                link->GetArguments(text, INFOTIPSIZE);
                fields.arguments = Narrow(text);
                text[0] = L'\0';
                link->GetWorkingDirectory(text, MAX_PATH);
                fields.folder = Narrow(text);
                text[0] = L'\0';
                link->GetDescription(text, INFOTIPSIZE);
                fields.description = Narrow(text);
                text[0] = L'\0';
                link->GetIconLocation(text, MAX_PATH, &fields.iconIndex);
                fields.iconFile = Narrow(text);
                fields.showInFile = ShowCommandInFile(path);
                read = true;
            }
            file->Release();
        }
        link->Release();
    }
    // A successful start of COM, even on a thread where it already runs, must be matched by one
    // uninitialize, a failed one by none. Both interfaces are released before this point.
    if (SUCCEEDED(init)) {
        CoUninitialize();
    }
    return read;
}

ClearedStartupFolder::ClearedStartupFolder() {
    Clear();
}

ClearedStartupFolder::~ClearedStartupFolder() {
    // Clears before the registry value goes back, while the path still names the folder the test
    // moved to.
    Clear();
    if (m_moved) {
        HKEY key = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kShellFolders, 0, KEY_SET_VALUE, &key) ==
            ERROR_SUCCESS) {
            RegSetValueExA(key, "Startup", 0, REG_EXPAND_SZ,
                           reinterpret_cast<const BYTE*>(m_saved.c_str()),
                           static_cast<DWORD>(m_saved.size() + 1));
            RegCloseKey(key);
        }
    }
}

void ClearedStartupFolder::Clear() {
    const std::string folder = StartupFolderPath();
    for (const std::string& name : StartupShortcutNames()) {
        const std::string path = folder + "\\" + name;
        // A read-only file cannot be deleted, so its attributes are reset first.
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(path.c_str());
    }
}

void ClearedStartupFolder::MoveTo(const std::string& folder) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kShellFolders, 0, KEY_QUERY_VALUE | KEY_SET_VALUE, &key) !=
        ERROR_SUCCESS) {
        ADD_FAILURE() << "no " << kShellFolders;
        return;
    }
    // Saved on the first move alone: after moves to A and then B, the value kept is still the one
    // from before A.
    if (!m_moved) {
        char saved[MAX_PATH * 2] = "";
        DWORD size = sizeof saved;
        RegQueryValueExA(key, "Startup", nullptr, nullptr, reinterpret_cast<BYTE*>(saved), &size);
        m_saved = saved;
        m_moved = true;
    }
    RegSetValueExA(key, "Startup", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                   static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(key);
}

} // namespace testing_support
