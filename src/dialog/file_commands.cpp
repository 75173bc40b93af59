// Open and Save as, and the file dialog they share with Add.
#include "dialog/launcher_dlg.h"

BOOL CLauncherDlg::PromptFileName(BOOL, CString&) {
    return FALSE;
}

void CLauncherDlg::LoadList(CString) {}

SaveResult CLauncherDlg::SaveListAs() {
    return SaveResult::Cancelled;
}

void CLauncherDlg::OnOpen() {}

void CLauncherDlg::OnSaveAs() {}
