// What the command line asks of the program at start: a launch-list file to
// load and, after the /run switch, a Run of it once the dialog is shown.
#pragma once

#include "framework/cstring.h"

struct CommandLineRequest {
    BOOL bLoad = FALSE;  // a list file is named
    CString strListPath; // its path, one pair of surrounding quotes taken off
    BOOL bRun = FALSE;   // run the list once it has loaded
};

// "/run PATH" or "-run PATH" (the switch in any letter case, as the first
// word, followed by a blank) loads PATH and runs it; any other command line
// that is not empty is the path of a list to load, as the shell hands it
// over. "/run" alone loads and runs nothing.
CommandLineRequest ParseCommandLine(const char* pszCmdLine);
