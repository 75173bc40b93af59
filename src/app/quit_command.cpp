// Quit: the one road by which the program ends.
#include "app/settings.h"
#include "dialog/launcher_dlg.h"
#include "resource.h"

namespace {

// How long the quit waits for the recent documents to take the last lists.
constexpr DWORD kRecentListsWaitMs = 3000;

} // namespace

// Stops a Run under way as Stop does, then stores the setting first, so a
// cancelled quit keeps it stored all the same.
void CLauncherDlg::OnQuit() {
    StopRun();
    int nState = static_cast<int>(GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK));
    StoreQuitAfterRunSetting(nState);
    if (!QuerySaveChanges()) {
        return;
    }
    PostQuit();
}

void CLauncherDlg::PostQuit() {
    // The notice's icon goes with the program rather than linger.
    m_notice.Remove();
    // A list just loaded or saved gets into the recent documents whole.
    m_recentLists.Wait(kRecentListsWaitMs);
    ::PostQuitMessage(m_nExitCode);
}
