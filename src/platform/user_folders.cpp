#include "platform/user_folders.h"

#include "platform/path_parts.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace platform {

namespace {

// True for "C:\..." and "\\server\...": a path that names its drive or share.
bool IsFullPath(const std::string& path) {
    if (path.size() >= 3 && path[1] == ':' && path[2] == '\\') {
        return true;
    }
    return path.size() >= 3 && path[0] == '\\' && path[1] == '\\';
}

// The APPDATA variable of the environment, or "" when it is not set.
std::string AppDataVariable() {
    DWORD nSize = ::GetEnvironmentVariableA("APPDATA", nullptr, 0);
    if (nSize == 0) {
        return {};
    }
    std::string value(nSize, '\0');
    DWORD nLength = ::GetEnvironmentVariableA("APPDATA", &value[0], nSize);
    value.resize(nLength < nSize ? nLength : 0);
    return value;
}

// The folder as shell32 knows it, or "" when it cannot tell.
std::string ShellAppDataFolder() {
    using FolderPathFunction = HRESULT(WINAPI*)(HWND, int, HANDLE, DWORD, LPSTR);
    HMODULE hShell = ::LoadLibraryA("shell32.dll");
    auto pfn = hShell != nullptr ? reinterpret_cast<FolderPathFunction>(reinterpret_cast<void*>(
                                       ::GetProcAddress(hShell, "SHGetFolderPathA")))
                                 : nullptr;
    char szPath[MAX_PATH] = "";
    if (pfn == nullptr ||
        FAILED(pfn(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, szPath))) {
        return {};
    }
    return szPath;
}

} // namespace

std::string AppDataFolder() {
    std::string folder = AppDataVariable();
    if (!IsFullPath(folder)) {
        folder = ShellAppDataFolder();
    }
    return std::string(WithoutTrailingSeparators(folder));
}

std::wstring WithVariablesExpanded(const std::wstring& path) {
    // The longest text the environment can hand.
    std::vector<wchar_t> expanded(32768);
    DWORD nLength = ::ExpandEnvironmentStringsW(path.c_str(), expanded.data(),
                                                static_cast<DWORD>(expanded.size()));
    return nLength > 0 && nLength <= expanded.size() ? std::wstring(expanded.data()) : path;
}

} // namespace platform
