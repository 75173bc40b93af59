// CLauncherApp as the host of its main window: the settings store and the
// sign-in shortcuts of the program file that runs.
#include "app/launcher_app.h"

#include "app/settings.h"
#include "app/startup_shortcut.h"

int CLauncherApp::ReadQuitAfterRunSetting() const {
    // The :: picks the free function of settings.h; without it the name would find this method and
    // recurse without end.
    return ::ReadQuitAfterRunSetting();
}

void CLauncherApp::StoreQuitAfterRunSetting(int nState) const {
    ::StoreQuitAfterRunSetting(nState);
}

BOOL CLauncherApp::StartsAtSignIn(const char* pszListPath) const {
    // Searches the Startup folder afresh at each call, so shortcuts changed outside the program
    // are noticed.
    return !FindStartupShortcuts(AfxGetAppName(), pszListPath).empty();
}

BOOL CLauncherApp::ReadSignInOptions(const char* pszListPath, StartOptions& options) const {
    return ReadStartupOptions(AfxGetAppName(), pszListPath, options);
}

void CLauncherApp::MakeSignInShortcut(const char* pszListPath) const {
    // A shortcut the list already has is left alone with its own options; WriteSignInShortcut is
    // the call that changes them.
    ReportStartupOutcome(MakeStartupShortcut(AfxGetAppName(), pszListPath), pszListPath);
}

void CLauncherApp::WriteSignInShortcut(const char* pszListPath, const StartOptions& options) const {
    ReportStartupOutcome(WriteStartupShortcut(AfxGetAppName(), pszListPath, options), pszListPath);
}

void CLauncherApp::RemoveSignInShortcuts(const char* pszListPath) const {
    ReportStartupOutcome(RemoveStartupShortcuts(AfxGetAppName(), pszListPath), pszListPath);
}
