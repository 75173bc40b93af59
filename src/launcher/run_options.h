// How every Run of one start of the program goes about its starts, as its
// command line asks, and the seconds in which the command line writes them.
#pragma once

#include "framework/cstring.h"

#include <windows.h>

struct RunOptions {
    DWORD dwDelayMs = 0;         // once, before the first start
    BOOL bSkipRunning = FALSE;   // leave out a program that ran before the Run began
    DWORD dwPauseMs = 0;         // after each start but the last
    BOOL bWaitReady = FALSE;     // after each start but the last, wait for input idle
    DWORD dwWaitReadyMs = 30000; // at most this long
};

// Longest delay, pause or wait the command line accepts, in seconds.
inline constexpr DWORD kMaxOptionSeconds = 3600;

// TRUE for a text of digits with at most one decimal point: a number of
// seconds, whether or not it is in range.
BOOL IsNumberText(const char* pszText);

// Seconds as the command line writes them ("2", "1.5", "0.25"), 0 to 3600,
// into milliseconds; FALSE for anything else.
BOOL ParseSecondsText(const char* pszText, DWORD& dwMs);

// Milliseconds as the command line's seconds, the shortest way: 1500 is
// "1.5", 30000 is "30".
CString SecondsText(DWORD dwMs);
