// Shortcut (.lnk) files and the user's Startup folder, whose shortcuts the
// system starts at every sign-in. shell32 and ole32 are loaded at the first
// use, not at the program's start.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace platform {

// What a shortcut holds, in the program's code page.
struct ShellLinkFields {
    std::string target;      // the file it starts, a full path
    std::string arguments;   // its command-line arguments
    std::string folder;      // its working folder
    std::string description; // its comment, shown as a tooltip
    std::string iconFile;    // the file of its icon
    int iconIndex = 0;
    int showCommand = SW_SHOWNORMAL; // SW_SHOWNORMAL, SW_SHOWMINNOACTIVE, ...
};

// The current user's Startup folder, without a trailing backslash; "" when
// the system names none (or, with bCreate, cannot make a missing one).
// dwError tells why then.
std::string StartupFolder(DWORD& dwError, bool bCreate = false);

// Writes the shortcut file at pszPath, replacing one that is there; false
// with dwError set when it cannot.
bool SaveShellLink(const char* pszPath, const ShellLinkFields& fields, DWORD& dwError);

// Reads the shortcut file at pszPath; false when it is not one.
bool ReadShellLink(const char* pszPath, ShellLinkFields& fields);

// The full path of the file or folder the shortcut at pszLink starts, as
// the shortcut holds it (environment variables expanded), in UTF-16 whatever
// the program's code page; false when it is no shortcut the shell can read
// or points at no file (a shell item such as the printers folder).
bool ShortcutTarget(const char* pszLink, std::wstring& target);

// The full paths of the shortcut files (*.lnk) in the folder, in the order
// the file system lists them.
std::vector<std::string> ShellLinkFiles(const std::string& folder);

} // namespace platform
