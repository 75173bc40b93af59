// Starting a command line without waiting for the started program. The
// system's WinExec may wait until the new program first asks for input; Run
// must go on to the next entry at once.
#pragma once

#include <windows.h>

namespace platform {

// The value WinExec gives for a start that worked.
inline constexpr UINT kStarted = 33;

// Starts the command line with its window shown as nCmdShow (through
// STARTUPINFO) and returns at once: kStarted on success; on failure the
// Windows error code when it is below 32, else 11 (bad format). An empty or
// all-blank command line starts nothing and gives 2 (file not found). With
// phProcess, a start that worked hands back the started process's handle
// there (the caller closes it); else null.
UINT WinExec(const char* pszCommandLine, UINT nCmdShow, HANDLE* phProcess = nullptr);

} // namespace platform
