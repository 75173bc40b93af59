// The real program started inside a benchmark's process, so that a benchmark
// can time its dialog's commands directly.
#pragma once

#include "app/launcher_app.h"
#include "dialog/launcher_dlg.h"

namespace bench {

// Runs the program's start-up with an empty command line and answers its
// main dialog.
inline CLauncherDlg& StartDialog(CLauncherApp& app) {
    // The program may read its command line for as long as it runs.
    static CString cmdLine;
    app.SetStartup(GetModuleHandleA(nullptr), nullptr, cmdLine.GetBuffer(0), SW_SHOWNORMAL);
    app.InitInstance();
    return *static_cast<CLauncherDlg*>(app.m_pMainWnd);
}

} // namespace bench
