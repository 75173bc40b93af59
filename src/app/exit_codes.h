// The exit codes of a start of the program, for scripts, and the one rule
// that gives them.
#pragma once

#include "dialog/after_run.h"

#include <optional>

inline constexpr int kExitAllStarted = 0; // every entry started or was skipped as running
inline constexpr int kExitSomeFailed = 1; // one or more did not start
inline constexpr int kExitWrongStart = 2; // the list did not load, or the command line is wrong
inline constexpr int kExitStopped = 3;    // the Run was stopped

// How a start of the program came out, as far as its exit code tells.
struct StartEnd {
    // A command line not understood, a list /run could not load, or a
    // /startup or /nostartup that failed.
    BOOL bWrongStart = FALSE;
    // How the Run that /run asked for went, once it is over.
    std::optional<RunResult> unattendedRun;
};

// A wrong start ends with kExitWrongStart, one that ran its list unattended
// with how that Run went, every other with 0.
int ExitCodeOf(const StartEnd& end);
