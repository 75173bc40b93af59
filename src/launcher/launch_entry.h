// Starting one entry of the launch list on its road (see resolve_command.h),
// minimized and without the focus, never waiting for the started program.
#pragma once

#include "framework/cstring.h"

// What a start came to, as the launch log records it.
struct LaunchResult {
    CString strStarted; // the command line started, or the entry the shell started
    UINT nValue = 0;    // above 32 when it started, else the error value
};

// The two ways of starting; tests may stand in for either where a real start
// is not wanted.
// Each hands back the started process's handle through its last argument
// when that is not null and it has one.
struct LaunchServices {
    UINT (*pfnWinExec)(const char* pszCommandLine, UINT nCmdShow, HANDLE* phProcess);
    UINT (*pfnShellStart)(const char* pszFile, UINT nCmdShow, HANDLE* phProcess);
};

// The system's starts: platform::WinExec and platform::ShellStart.
LaunchServices SystemLaunchServices();

// Starts the entry: a program, or a document through its WIN.INI opener,
// with WinExec; an existing file or folder through the shell; a document
// nobody opens, or one the shell knows no program for, with notepad.exe.
// With phProcess, the started process's handle when there is one (the
// caller closes it), else null.
LaunchResult LaunchEntry(const CString& strEntry,
                         const LaunchServices& services = SystemLaunchServices(),
                         HANDLE* phProcess = nullptr);
