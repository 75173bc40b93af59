// Starting one entry of the launch list on its road (see resolve_command.h),
// minimized and without the focus, never waiting for the started program.
#pragma once

#include "framework/cstring.h"
#include "launcher/resolve_command.h"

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

// Starts the entry as ResolveCommand worked it out, in the working folder
// it found: a program, or a document through its WIN.INI opener or
// notepad.exe, with WinExec; an existing file or folder, and a link, through
// the shell; a file the shell knows no program for with notepad.exe. An
// entry that names nothing starts nothing and gives 2 (file not found).
// With phProcess, the started process's handle when there is one (the
// caller closes it), else null.
LaunchResult LaunchEntry(const ResolvedCommand& command,
                         const LaunchServices& services = SystemLaunchServices(),
                         HANDLE* phProcess = nullptr);
