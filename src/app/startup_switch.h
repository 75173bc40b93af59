// quenzar.exe /startup LIST and /nostartup LIST: the list's sign-in shortcut
// made or removed with no window, for scripts and installers.
#pragma once

#include "dialog/command_line.h"

// Makes (Make) or removes (Remove) the shortcut that starts the list at
// sign-in with the program file at pszAppPath. Answers the exit code: 0, or
// 2 after a box that names what failed.
int RunStartupSwitch(StartupSwitch startup, const char* pszListPath, const char* pszAppPath);
