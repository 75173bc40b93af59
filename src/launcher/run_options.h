// How every Run of one start of the program goes about its starts, as its
// command line asks.
#pragma once

#include <windows.h>

struct RunOptions {
    DWORD dwDelayMs = 0;         // once, before the first start
    BOOL bSkipRunning = FALSE;   // leave out a program that ran before the Run began
    DWORD dwPauseMs = 0;         // after each start but the last
    BOOL bWaitReady = FALSE;     // after each start but the last, wait for input idle
    DWORD dwWaitReadyMs = 30000; // at most this long
    BOOL bQuit = FALSE;          // quit after a Run that was not stopped
    BOOL bQuiet = FALSE;         // no notification after an unattended Run
};
