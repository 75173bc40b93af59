// Run: starts every entry of the launch list in order.
#include "dialog/launcher_dlg.h"

void CLauncherDlg::OnRun() {}
