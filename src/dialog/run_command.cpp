// Run: starts every entry of the launch list in order, minimized and without
// the focus, on a thread of its own, and records each start in the launch
// log. While it runs the Run button is Stop and the caption shows how far
// the Run has come.
#include "dialog/error_box.h"
#include "dialog/launcher_dlg.h"
#include "framework/cexception.h"
#include "framework/cwinapp.h"
#include "launcher/launch_log.h"
#include "resource.h"

#include <memory>
#include <vector>

// A press of Run during a Run stops it. A log that cannot be created is
// reported and nothing is started.
void CLauncherDlg::OnRun() {
    if (IsRunning()) {
        StopRun();
        return;
    }
    CWinApp* pApp = AfxGetApp();
    CString strLogPath = LaunchLogPath(pApp != nullptr ? pApp->m_pszAppName : nullptr);
    std::unique_ptr<CLaunchLog> pLog;
    try {
        pLog = std::make_unique<CLaunchLog>(strLogPath);
    } catch (const CFileException&) {
        ErrorBox(MB_ICONHAND, IDS_NOTOPENED, strLogPath);
        if (m_bUnattendedRunDue) {
            // The Run that /run asked for started nothing; it does not quit.
            m_bUnattendedRunDue = FALSE;
            m_nExitCode = kExitSomeFailed;
        }
        return;
    }

    HideBalloon();
    // The Run works from a copy of the entries as they stand.
    std::vector<CString> entries = LaunchList().Texts();
    if (m_pRun == nullptr) {
        m_pRun = std::make_unique<CRunWorker>();
    }
    const UINT nRunId = ++m_nRunId;
    m_nRunCount = static_cast<int>(entries.size());
    m_nRunStarting = 0;
    m_bProgressPosted = false;
    if (!m_pRun->Start(
            std::move(entries), std::move(pLog),
            [this, nRunId](const RunEvent& event) { PostRunEvent(nRunId, event); }, m_runOptions)) {
        // No thread to run on: as short of memory, the command ends here.
        throw CMemoryException();
    }
    ShowRunning(TRUE);
}

BOOL CLauncherDlg::IsRunning() const {
    return m_pRun != nullptr && m_pRun->IsRunning();
}

void CLauncherDlg::StopRun() {
    if (!IsRunning()) {
        return;
    }
    m_pRun->Stop();
    FinishRun(FALSE);
}

// A start under way is shown by at most one waiting message, however fast
// the starts come; the end of the Run always gets its own.
void CLauncherDlg::PostRunEvent(UINT nRunId, const RunEvent& event) {
    switch (event.kind) {
    case RunEvent::Kind::Starting:
        m_nRunStarting = event.nIndex + 1;
        if (!m_bProgressPosted.exchange(true)) {
            ::PostMessageA(m_hWnd, WM_RUNPROGRESS, nRunId, 0);
        }
        break;
    case RunEvent::Kind::Ended:
        ::PostMessageA(m_hWnd, WM_RUNENDED, nRunId, 0);
        break;
    case RunEvent::Kind::Started:
    case RunEvent::Kind::Skipped:
        break;
    }
}

LRESULT CLauncherDlg::OnRunProgress(WPARAM wParam, LPARAM) {
    m_bProgressPosted = false;
    if (wParam == m_nRunId && IsRunning()) {
        ShowRunning(TRUE, m_nRunStarting);
    }
    return 0;
}

// The end of the Run: shown, and the quit after run applied when the Run
// went to its end. A message of a Run already finished is let go.
LRESULT CLauncherDlg::OnRunEnded(WPARAM wParam, LPARAM) {
    if (wParam == m_nRunId && IsRunning()) {
        FinishRun(TRUE);
    }
    return 0;
}

// Windows ends: a Run under way ends after the start it is making, so the
// log holds whole blocks; nothing is asked.
LRESULT CLauncherDlg::OnEndSession(WPARAM wParam, LPARAM) {
    if (wParam != FALSE && IsRunning()) {
        m_pRun->Stop();
        m_pRun->Wait();
    }
    return 0;
}

void CLauncherDlg::FinishRun(BOOL bAfterRun) {
    m_pRun->Wait();
    ShowRunning(FALSE);
    RunSummary summary = m_pRun->Summary();
    if (!bAfterRun) {
        // Stopped from the dialog: whatever the worker made of its last start.
        summary.outcome = RunOutcome::Stopped;
    }
    if (summary.nFailed > 0) {
        ShowFailedStarts(summary);
    }
    AfterRun(summary);
}

void CLauncherDlg::ShowRunning(BOOL bRunning, int nStarting) {
    GetDlgItem(IDOK).SetWindowText(LoadResourceString(bRunning ? IDS_STOP : IDS_RUN));
    if (bRunning && nStarting > 0) {
        SetWindowText(FormatText(LoadResourceString(IDS_RUNPROGRESS), nStarting, m_nRunCount));
        m_taskbar.Show(m_hWnd, nStarting, m_nRunCount);
    } else if (!bRunning) {
        SetWindowText(LoadResourceString(IDS_TITLE));
        m_taskbar.Clear(m_hWnd);
    }
}
