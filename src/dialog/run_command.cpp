// Run: starts every entry of the launch list in order, minimized and without
// the focus, on a thread of its own, and records each start in the launch
// log. While it runs the Run button is Stop and the caption shows how far
// the Run has come.
#include "app/settings.h"
#include "dialog/error_box.h"
#include "dialog/launcher_dlg.h"
#include "framework/cexception.h"
#include "framework/cfile.h"
#include "framework/cwinapp.h"
#include "launcher/launch_log.h"
#include "resource.h"

#include <memory>
#include <vector>

// A press of Run during a Run stops it. A log that cannot be created in any
// of its places is reported and nothing is started; a Run that /run asked
// for starts all the same, without a log, as nobody is there to read a box.
void CLauncherDlg::OnRun() {
    if (IsRunning()) {
        StopRun();
        return;
    }
    const std::vector<CString> places = LaunchLogPlaces();
    CString strLogPath;
    std::unique_ptr<CLaunchLog> pLog = CreateLaunchLog(places, strLogPath);
    if (pLog == nullptr && !m_bUnattendedRunDue) {
        ErrorBox(MB_ICONHAND, IDS_NOTOPENED, places.front());
        return;
    }
    m_strLogPath = strLogPath;

    HideBalloon();
    // The Run works from a copy of the entries as they stand.
    std::vector<CString> entries = LaunchList().Texts();
    if (m_pRun == nullptr) {
        m_pRun = std::make_unique<CRunWorker>();
    }
    const UINT nRunId = ++m_nRunId;
    m_launchList.BeginRun(nRunId);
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

std::vector<CString> CLauncherDlg::LaunchLogPlaces() {
    CWinApp* pApp = AfxGetApp();
    std::vector<CString> places = {LaunchLogPath(pApp != nullptr ? pApp->m_pszAppName : nullptr)};
    CString strUserFolder = UserSettingsFolder();
    if (!strUserFolder.IsEmpty()) {
        places.push_back(strUserFolder + "\\" + LoadResourceString(IDS_LOGFILE));
    }
    return places;
}

CString CLauncherDlg::LaunchLogToShow() const {
    if (!m_strLogPath.IsEmpty() && CFile::IsExistingFile(m_strLogPath)) {
        return m_strLogPath;
    }
    for (const CString& strPlace : LaunchLogPlaces()) {
        if (CFile::IsExistingFile(strPlace)) {
            return strPlace;
        }
    }
    return CString();
}

BOOL CLauncherDlg::IsRunning() const {
    return m_pRun != nullptr && m_pRun->IsRunning();
}

BOOL CLauncherDlg::PressStopForRunKey(const MSG* pMsg) {
    // Alt+R, the key that started the Run, whose button now reads "S&top".
    const BOOL bAltDown = (pMsg->lParam & (1L << 29)) != 0;
    if (pMsg->message != WM_SYSKEYDOWN || pMsg->wParam != 'R' || !bAltDown || !IsRunning() ||
        (pMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, pMsg->hwnd))) {
        return FALSE;
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(IDOK).m_hWnd));
    return TRUE;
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
        m_launchList.RecordRun(nRunId, event);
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
    m_launchList.EndRun(summary);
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
