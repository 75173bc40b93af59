// Quit: the one road by which the program ends.
#include "dialog/launcher_dlg.h"
#include "resource.h"

namespace {

// How long the quit waits for the recent documents to take the last lists.
constexpr DWORD kRecentListsWaitMs = 3000;

} // namespace

// A Run under way is stopped first, and the quit follows once its end has
// been shown. The setting is stored before the save prompt, so a cancelled
// quit keeps it stored all the same.
void CLauncherDlg::OnQuit() {
    if (IsRunning()) {
        m_run.Stop(TRUE);
        return;
    }
    int nState = static_cast<int>(GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK));
    m_host.StoreQuitAfterRunSetting(nState);
    if (!QuerySaveChanges()) {
        return;
    }
    PostQuit();
}

void CLauncherDlg::PostQuit() {
    // The notice's icon goes with the program rather than linger.
    m_run.RemoveNotice();
    // A list just loaded or saved gets into the recent documents whole.
    m_recentLists.Wait(kRecentListsWaitMs);
    ::PostQuitMessage(0);
}
