// CLauncherApp: the application object. Start-up creates the main dialog,
// gives it the program's icon, shows it and registers the program as the
// opener of launch-list files; at the end it gives the exit code.
#pragma once

#include "framework/cwinapp.h"

class CLauncherApp : public CWinApp {
public:
    CLauncherApp() = default;

    BOOL InitInstance() override;

    // The exit code of this start (exit_codes.h), from how the start went.
    int ExitInstance() override;

private:
    // A command line not understood, or a /startup or /nostartup that failed.
    BOOL m_bWrongStart = FALSE;
};
