// Quit: the one road by which the program ends.
#include "app/settings.h"
#include "dialog/launcher_dlg.h"
#include "resource.h"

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
    ::PostQuitMessage(m_nExitCode);
}
