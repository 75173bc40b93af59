// Editing the launch list: Add, drop and Delete.
#include "dialog/launcher_dlg.h"

void CLauncherDlg::OnAdd() {}

void CLauncherDlg::OnDropFiles(HDROP hDrop) {
    ::DragFinish(hDrop);
}

void CLauncherDlg::OnDelete() {}
