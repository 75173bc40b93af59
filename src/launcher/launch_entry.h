// Starting one entry of the launch list on its road (see resolve_command.h),
// minimized and without the focus, never waiting for the started program.
#pragma once

#include "framework/cstring.h"

#include <functional>

// What a start came to, as the launch log records it.
struct LaunchResult {
    CString strStarted; // the command line started, or the entry the shell started
    UINT nValue = 0;    // above 32 when it started, else the error value
};

// The two ways of starting, each given the working folder of the start
// (null for none) and handing back the started process's handle through its
// last argument when that is not null and it has one; tests may stand in for
// either where a real start is not wanted.
struct LaunchServices {
    std::function<UINT(const char* pszCommandLine, UINT nCmdShow, const char* pszDirectory,
                       HANDLE* phProcess)>
        pfnWinExec;
    std::function<UINT(const char* pszFile, UINT nCmdShow, const char* pszDirectory,
                       HANDLE* phProcess)>
        pfnShellStart;
};

// The system's starts: platform::WinExec and platform::ShellStart.
LaunchServices SystemLaunchServices();

// Starts the entry: a program, or a document through its WIN.INI opener,
// with WinExec; an existing file or folder through the shell; a document
// nobody opens, or one the shell knows no program for, with notepad.exe.
// A program works in its own folder, a document's opener in the document's
// folder (when that exists, else in the opener's own), and the shell is
// handed the folder of the entry; where none is found, the launcher's own.
// With phProcess, the started process's handle when there is one (the
// caller closes it), else null.
LaunchResult LaunchEntry(const CString& strEntry,
                         const LaunchServices& services = SystemLaunchServices(),
                         HANDLE* phProcess = nullptr);
