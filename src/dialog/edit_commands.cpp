// Editing the launch list: Add, drop and Delete.
#include "dialog/launcher_dlg.h"
#include "platform/shell_services.h"

void CLauncherDlg::OnAdd() {}

void CLauncherDlg::OnDropFiles(HDROP hDrop) {
    platform::DragFinish(hDrop);
}

void CLauncherDlg::OnDelete() {}
