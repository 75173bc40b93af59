// The waits of a Run between two starts, each cut short at once when the
// Run is asked to stop.
#pragma once

#include <windows.h>

// Waits until the started process is ready for input (it waits for input in
// its message loop), it ends, or dwMaxMs pass. A null process (a start that
// failed, a document the shell started without handing back its program),
// and a console program, which never waits for window input, are ready at
// once. FALSE when hStop was set first.
BOOL WaitUntilReady(HANDLE hProcess, DWORD dwMaxMs, HANDLE hStop);

// Waits dwMs; FALSE when hStop was set first.
BOOL PauseBetweenStarts(DWORD dwMs, HANDLE hStop);
