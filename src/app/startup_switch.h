// quenzar.exe /startup LIST and /nostartup LIST: the list's sign-in shortcut
// made or removed with no window, for scripts and installers.
#pragma once

#include "app/command_line.h"

// Makes (Make) or removes (Remove) the shortcut that starts the list at
// sign-in with the program file at pszAppPath. FALSE after a box that names
// what failed.
BOOL RunStartupSwitch(StartupSwitch startup, const char* pszListPath, const char* pszAppPath);
