// Help and About.
#include "dialog/launcher_dlg.h"

void CLauncherDlg::OnHelp() {}

void CLauncherDlg::OnAbout() {}
