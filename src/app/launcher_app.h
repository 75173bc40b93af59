// CLauncherApp: the application object. Start-up creates the main dialog,
// gives it the program's icon, shows it and registers the program as the
// opener of launch-list files; at the end it gives the exit code. It is
// also the host the dialog asks for the stored setting and the sign-in
// shortcuts (app/launcher_host.cpp).
#pragma once

#include "dialog/launcher_host.h"
#include "framework/cwinapp.h"

class CLauncherApp : public CWinApp, public CLauncherHost {
public:
    CLauncherApp() = default;

    BOOL InitInstance() override;

    // The exit code of this start (exit_codes.h), from how the start went.
    int ExitInstance() override;

    int ReadQuitAfterRunSetting() const override;
    void StoreQuitAfterRunSetting(int nState) const override;
    BOOL StartsAtSignIn(const char* pszListPath) const override;
    BOOL ReadSignInOptions(const char* pszListPath, StartOptions& options) const override;
    void MakeSignInShortcut(const char* pszListPath) const override;
    void WriteSignInShortcut(const char* pszListPath, const StartOptions& options) const override;
    void RemoveSignInShortcuts(const char* pszListPath) const override;

private:
    // A command line not understood, or a /startup or /nostartup that failed.
    BOOL m_bWrongStart = FALSE;
};
