// The shortcut in the user's Startup folder through which a launch list
// starts at sign-in: made by this program, it starts the program file with
// "/run /skiprunning /quit" and the list, minimized. Shortcuts are told
// apart by what they start, never by their names, so one the user made
// stays.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/cstring.h"
#include "platform/shell_links.h"

// What a change to the Startup folder came to, with what the user must be
// told when it failed: the folder or shortcut concerned and the system's error.
struct StartupOutcome {
    enum class Result { Done, NoFolder, NotWritten, NotRemoved } result = Result::Done;
    CString strPath;
    DWORD dwError = ERROR_SUCCESS;
};

// The arguments of the shortcut for the list at pszListPath (a full path).
CString StartupArguments(const char* pszListPath);

// The fields of the shortcut that starts the list with the program file.
platform::ShellLinkFields StartupShortcutFields(const char* pszAppPath, const char* pszListPath);

// True when the shortcut starts the list with that program file, as a
// shortcut this program made does; letter case does not count.
bool StartsListAtSignIn(const platform::ShellLinkFields& fields, const char* pszAppPath,
                        const char* pszListPath);

// The shortcuts of the Startup folder that start the list with the program
// file; none when the folder cannot be found.
std::vector<std::string> FindStartupShortcuts(const char* pszAppPath, const char* pszListPath);

// Makes the list start at sign-in: writes its shortcut into the Startup
// folder unless one is there already. The file is named after the list,
// "work - Quenzar!.lnk"; a name another shortcut holds gets " (2)", " (3)"...
StartupOutcome MakeStartupShortcut(const char* pszAppPath, const char* pszListPath);

// Takes away every shortcut of the Startup folder that starts the list with
// the program file; Done also when there was none.
StartupOutcome RemoveStartupShortcuts(const char* pszAppPath, const char* pszListPath);

// Shows the box that names what failed; nothing for Done.
void ReportStartupOutcome(const StartupOutcome& outcome, const char* pszListPath);
