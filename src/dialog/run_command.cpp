// Run: starts every entry of the launch list in order, minimized and without
// the focus, and records each start in the launch log.
#include "dialog/error_box.h"
#include "dialog/launcher_dlg.h"
#include "framework/cwinapp.h"
#include "launcher/launch_entry.h"
#include "launcher/launch_log.h"
#include "launcher/run_steps.h"
#include "resource.h"

#include <memory>

// A log that cannot be created is reported and nothing is started. A failed
// write to the log ends the Run at that block, with what the log received
// kept and no quit: the exception leaves the handler.
void CLauncherDlg::OnRun() {
    CWinApp* pApp = AfxGetApp();
    CString strLogPath = LaunchLogPath(pApp != nullptr ? pApp->m_pszAppName : nullptr);
    std::unique_ptr<CLaunchLog> pLog;
    try {
        pLog = std::make_unique<CLaunchLog>(strLogPath);
    } catch (const CFileException&) {
        ErrorBox(MB_ICONHAND, IDS_NOTOPENED, strLogPath);
        return;
    }

    CListBox list = ProgramList();
    RunSummary summary;
    summary.nEntries = list.GetCount();
    CRunSteps steps(m_runOptions, nullptr);
    steps.Begin();
    for (int i = 0; i < summary.nEntries; ++i) {
        CString strEntry = list.GetText(i);
        if (steps.IsSkipped(strEntry)) {
            pLog->WriteSkipped(strEntry);
            continue;
        }
        steps.WaitBeforeStart();
        HANDLE hProcess = nullptr;
        LaunchResult result = LaunchEntry(strEntry, SystemLaunchServices(),
                                          steps.WantsProcess() ? &hProcess : nullptr);
        steps.Started(hProcess);
        pLog->WriteBlock(result.strStarted, result.nValue);
        if (result.nValue <= 32) {
            ++summary.nFailed;
        }
    }
    pLog->Close();
    OnRunEnded(summary);
}
