// The application object of the in-process UI tests. Each test process
// starts the real program once, with the command line and show state it
// chooses, and drives the real dialog.
#pragma once

#include "app/launcher_app.h"
#include "dialog/launcher_dlg.h"

CLauncherApp& TestApp();

// Runs the program's start-up (InitInstance) and answers its main dialog.
CLauncherDlg& StartProgram(const char* pszCmdLine = "", int nCmdShow = SW_SHOWNORMAL);
