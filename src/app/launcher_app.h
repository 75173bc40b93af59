// CLauncherApp: the application object. Start-up creates the main dialog,
// gives it the program's icon, shows it and registers the program as the
// opener of launch-list files.
#pragma once

#include "framework/cwinapp.h"

class CLauncherApp : public CWinApp {
public:
    CLauncherApp() = default;

    BOOL InitInstance() override;
};
