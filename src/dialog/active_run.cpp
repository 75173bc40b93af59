// The Run under way: its start on the worker's thread, what the window shows
// while it runs, its stop and its end.
#include "dialog/active_run.h"

#include "dialog/launcher_dlg.h"
#include "framework/cexception.h"
#include "resource.h"

#include <utility>

CActiveRun::CActiveRun(CLauncherDlg& dlg) : m_dlg(dlg) {}

CActiveRun::~CActiveRun() = default;

void CActiveRun::Start(std::vector<RunEntry> entries, std::unique_ptr<CLaunchLog> pLog,
                       const CString& strLogPath) {
    m_strLogPath = strLogPath;
    HideBalloon();
    if (m_pWorker == nullptr) {
        m_pWorker = std::make_unique<CRunWorker>();
    }
    const UINT nRunId = ++m_nRunId;
    m_dlg.m_launchList.BeginRun(nRunId);
    m_nRunCount = static_cast<int>(entries.size());
    m_nRunStarting = 0;
    m_bProgressPosted = false;
    m_bStopAsked = FALSE;
    m_bQuitWhenOver = FALSE;
    if (!m_pWorker->Start(
            std::move(entries), std::move(pLog),
            [this, nRunId](const RunEvent& event) { PostRunEvent(nRunId, event); }, m_options.run,
            m_services)) {
        // No thread to run on: as short of memory, the command ends here.
        throw CMemoryException();
    }
    ShowRunning(TRUE);
}

void CActiveRun::Stop(BOOL bThenQuit) {
    if (!IsRunning()) {
        return;
    }
    if (bThenQuit) {
        m_bQuitWhenOver = TRUE;
    }
    if (m_bStopAsked) {
        return;
    }
    m_bStopAsked = TRUE;
    m_pWorker->Stop();
    GreyRunButton();
}

void CActiveRun::EndWithWindows() {
    if (IsRunning()) {
        m_pWorker->Stop();
        m_pWorker->Wait();
    }
}

// A start under way is shown by at most one waiting message, however fast
// the starts come; the end of the Run always gets its own.
void CActiveRun::PostRunEvent(UINT nRunId, const RunEvent& event) {
    switch (event.kind) {
    case RunEvent::Kind::Starting:
        m_nRunStarting = event.nIndex + 1;
        if (!m_bProgressPosted.exchange(true)) {
            ::PostMessageA(m_dlg.m_hWnd, WM_RUNPROGRESS, nRunId, 0);
        }
        break;
    case RunEvent::Kind::Ended:
        ::PostMessageA(m_dlg.m_hWnd, WM_RUNENDED, nRunId, 0);
        break;
    case RunEvent::Kind::Started:
    case RunEvent::Kind::Skipped:
        // Each entry's row shows what the Run did with it.
        m_dlg.m_launchList.RecordRun(nRunId, event);
        break;
    }
}

void CActiveRun::OnProgress(UINT nRunId) {
    m_bProgressPosted = false;
    if (nRunId == m_nRunId && IsRunning()) {
        ShowRunning(TRUE, m_nRunStarting);
    }
}

// Every end comes here, stopped or not: shown, then what follows a Run, and
// the quit asked for during it. A message of a Run already over is let go.
void CActiveRun::OnEnded(UINT nRunId) {
    if (nRunId != m_nRunId || !IsRunning()) {
        return;
    }
    // The end was the worker's last report: its thread has nothing left to
    // do but return.
    m_pWorker->Wait();
    ShowRunning(FALSE);
    RunSummary summary = m_pWorker->Summary();
    if (m_bStopAsked) {
        // Stopped from the window: whatever the worker made of its last start.
        summary.outcome = RunOutcome::Stopped;
        UngreyRunButton();
    }
    const BOOL bQuit = m_bQuitWhenOver;
    m_bStopAsked = FALSE;
    m_bQuitWhenOver = FALSE;
    m_dlg.m_launchList.EndRun(summary);
    if (summary.nFailed > 0) {
        ShowFailedStarts(summary);
    }
    AfterRun(summary);
    if (bQuit) {
        m_dlg.OnQuit();
    }
}

void CActiveRun::ShowRunning(BOOL bRunning, int nStarting) {
    m_dlg.GetDlgItem(IDOK).SetWindowText(LoadResourceString(bRunning ? IDS_STOP : IDS_RUN));
    if (bRunning && nStarting > 0) {
        m_dlg.SetWindowText(
            FormatText(LoadResourceString(IDS_RUNPROGRESS), nStarting, m_nRunCount));
        m_taskbar.Show(m_dlg.m_hWnd, nStarting, m_nRunCount);
    } else if (!bRunning) {
        m_dlg.SetWindowText(LoadResourceString(IDS_TITLE));
        m_taskbar.Clear(m_dlg.m_hWnd);
    }
}

void CActiveRun::GreyRunButton() {
    HWND hButton = m_dlg.GetDlgItem(IDOK).m_hWnd;
    // A greyed button loses the focus; it gets it back with its use.
    m_bRefocusButton = ::GetFocus() == hButton;
    ::EnableWindow(hButton, FALSE);
}

void CActiveRun::UngreyRunButton() {
    HWND hButton = m_dlg.GetDlgItem(IDOK).m_hWnd;
    ::EnableWindow(hButton, TRUE);
    HWND hFocus = ::GetFocus();
    if (m_bRefocusButton && (hFocus == nullptr || hFocus == m_dlg.m_hWnd)) {
        m_dlg.SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hButton), TRUE);
    }
    m_bRefocusButton = FALSE;
}
