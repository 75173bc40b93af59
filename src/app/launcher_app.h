// CLauncherApp: the application object. Start-up creates the main dialog,
// gives it the program's icon, shows it and registers the program as the
// opener of launch-list files. It is also the host the dialog asks for the
// stored setting and the sign-in shortcuts (app/launcher_host.cpp).
#pragma once

#include "dialog/launcher_host.h"
#include "framework/cwinapp.h"

class CLauncherApp : public CWinApp, public CLauncherHost {
public:
    CLauncherApp() = default;

    BOOL InitInstance() override;

    int ReadQuitAfterRunSetting() const override;
    BOOL StartsAtSignIn(const char* pszListPath) const override;
    BOOL ReadSignInOptions(const char* pszListPath, RunOptions& options) const override;
    void MakeSignInShortcut(const char* pszListPath) const override;
    void WriteSignInShortcut(const char* pszListPath, const RunOptions& options) const override;
    void RemoveSignInShortcuts(const char* pszListPath) const override;
};
