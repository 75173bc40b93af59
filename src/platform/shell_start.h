// Starting a file or folder as the shell starts it on a double-click: the
// program registered for its type, a shortcut's target, a folder's window.
// shell32 (and ole32, which the shell's handlers need) are loaded at the first
// start, not at the program's start. The calling thread gets COM (see
// com_apartment.h) unless it has it already.
#pragma once

#include <windows.h>

namespace platform {

// The value for "no program is registered for this file" (SE_ERR_NOASSOC).
inline constexpr UINT kNoAssociation = 31;

// Starts the file or folder pszFile with its default verb, handing nCmdShow on
// to the started program, and returns once the start is made, without waiting
// for the started program. The shell asks nothing ("Open with") and shows no
// error box. Answers the shell's value: above 32 when it started; else an
// error value not above 32, such as kNoAssociation for a type nobody
// registered or 2 for a missing file. With phProcess, the started process's
// handle when the shell hands one back (the caller closes it); else null:
// a document opened by a program already running, a folder, a failure.
UINT ShellStart(const char* pszFile, UINT nCmdShow, HANDLE* phProcess = nullptr);

} // namespace platform
