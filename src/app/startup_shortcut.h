// The shortcut in the user's Startup folder through which a launch list
// starts at sign-in: made by this program, it starts the program file with
// "/run /skiprunning /quit" (or the options chosen for it) and the list,
// minimized. Shortcuts are told apart by what they start, never by their
// names: a shortcut is the list's when it starts any copy of the program
// with the list as its last argument, whatever options come before it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/cstring.h"
#include "dialog/start_options.h"
#include "platform/shell_links.h"

// What a change to the Startup folder came to, with what the user must be
// told when it failed: the folder or shortcut concerned and the system's error.
struct StartupOutcome {
    enum class Result { Done, NoFolder, NotWritten, NotRemoved } result = Result::Done;
    CString strPath;
    DWORD dwError = ERROR_SUCCESS;
};

// The options of a new sign-in shortcut: leave out the programs already
// running, and quit after the Run.
StartOptions DefaultStartupOptions();

// The arguments of the shortcut for the list at pszListPath (a full path):
// "/run", the options that differ from none ("/delay 30 /pause 2
// /waitready /skiprunning"), "/quit" and the list in quotes.
CString StartupArguments(const char* pszListPath,
                         const StartOptions& options = DefaultStartupOptions());

// The fields of the shortcut that starts the list with the program file.
platform::ShellLinkFields
StartupShortcutFields(const char* pszAppPath, const char* pszListPath,
                      const StartOptions& options = DefaultStartupOptions());

// True when the shortcut starts the list at sign-in: its target is a copy of
// the program (a file named quenzar.exe, or named as the program file at
// pszAppPath) and its last argument names the list (the same full path, or
// a path relative to the shortcut's working folder), whatever options come
// before it; letter case does not count.
bool StartsListAtSignIn(const platform::ShellLinkFields& fields, const char* pszAppPath,
                        const char* pszListPath);

// The options the arguments of a shortcut of the list ask for, as the
// program reads them when the shortcut starts it; what it cannot read
// counts as not asked for.
StartOptions StartupOptionsOf(const platform::ShellLinkFields& fields, const char* pszListPath);

// The shortcuts of the Startup folder that start the list; none when the
// folder cannot be found.
std::vector<std::string> FindStartupShortcuts(const char* pszAppPath, const char* pszListPath);

// TRUE, with the options of the list's first shortcut, when the list starts
// at sign-in; FALSE, with the options of a new shortcut, when it does not.
BOOL ReadStartupOptions(const char* pszAppPath, const char* pszListPath, StartOptions& options);

// Makes the list start at sign-in: writes its shortcut into the Startup
// folder unless one is there already. The file is named after the list,
// "work - Quenzar!.lnk"; a name another shortcut holds gets " (2)", " (3)"...
StartupOutcome MakeStartupShortcut(const char* pszAppPath, const char* pszListPath);

// Makes the list start at sign-in with these options and the program file:
// rewrites the list's first shortcut in place, keeping its name, and takes
// away any other, so that the list starts once; writes a new one when there
// is none. A shortcut is replaced whole or not at all.
StartupOutcome WriteStartupShortcut(const char* pszAppPath, const char* pszListPath,
                                    const StartOptions& options);

// Takes away every shortcut of the Startup folder that starts the list with
// the program file; Done also when there was none.
StartupOutcome RemoveStartupShortcuts(const char* pszAppPath, const char* pszListPath);

// Shows the box that names what failed; nothing for Done.
void ReportStartupOutcome(const StartupOutcome& outcome, const char* pszListPath);
