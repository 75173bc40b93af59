// What one start of the program asks of its window: the list to open,
// whether to run it at once, and the options every Run of this start
// follows, those of its starts and those of what follows it.
#pragma once

#include "framework/cstring.h"
#include "launcher/run_options.h"

// What follows each Run, as the options ask, beside the quit-after-run check
// box.
struct AfterRunOptions {
    BOOL bQuit = FALSE;  // quit after a Run that was not stopped
    BOOL bQuiet = FALSE; // no notification after an unattended Run
};

// The options of a start, as its command line (or a sign-in shortcut's
// arguments) gives them.
struct StartOptions {
    RunOptions run;
    AfterRunOptions afterRun;
};

// What the window does once it is made.
struct DialogStart {
    BOOL bLoad = FALSE;  // a list file is named
    CString strListPath; // its path, quotes taken off
    BOOL bRun = FALSE;   // run the list once it has loaded: unattended
    StartOptions options;
};
