// What follows a Run: the exit code of an unattended start, a notice in the
// notification area when entries of it did not start, and the quit.
#include "dialog/launcher_dlg.h"
#include "framework/cfile.h"
#include "resource.h"

namespace {

// How long the notice's icon stays up unless the notice is clicked or closed.
const UINT kNoticeMs = 15000;

} // namespace

// Only a Run that went to its end quits; one that failed writing its log
// ended early and counts as one whose entries did not all start, and so does
// one that could make no log at all.
void CLauncherDlg::AfterRun(const RunSummary& summary) {
    BOOL bUnattendedRun = m_bUnattendedRunDue;
    m_bUnattendedRunDue = FALSE;
    const BOOL bStopped = summary.outcome == RunOutcome::Stopped;
    if (bUnattendedRun) {
        if (bStopped) {
            m_nExitCode = kExitStopped;
        } else if (summary.outcome == RunOutcome::Failed || summary.nFailed > 0 ||
                   m_strLogPath.IsEmpty()) {
            // Entries did not start, or the Run could write no log.
            m_nExitCode = kExitSomeFailed;
        } else {
            m_nExitCode = kExitAllStarted;
        }
    }
    BOOL bQuit = summary.outcome == RunOutcome::Completed &&
                 (m_runOptions.bQuit || GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK) != 0);
    if (bUnattendedRun && !bStopped && summary.nFailed > 0 && !m_runOptions.bQuiet &&
        ShowRunNotice(summary)) {
        // Nothing waits for the user: the program quits once the notice
        // has been seen, or has stood its time.
        m_bQuitAfterNotice = bQuit;
        return;
    }
    if (bQuit) {
        OnQuit();
    }
}

BOOL CLauncherDlg::ShowRunNotice(const RunSummary& summary) {
    CString strText =
        FormatText(LoadResourceString(IDS_RUNNOTICE), static_cast<unsigned>(summary.nFailed),
                   static_cast<unsigned>(summary.nCount),
                   CFile::FilePart(m_strFileName).GetString()) +
        "\n" + FirstFailedText(summary);
    HINSTANCE hInstance = ::GetModuleHandleA(nullptr);
    HICON hIcon = static_cast<HICON>(::LoadImageA(hInstance, "ApplIcon", IMAGE_ICON,
                                                  ::GetSystemMetrics(SM_CXSMICON),
                                                  ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    if (!m_notice.ShowNotice(m_hWnd, IDI_RUNNOTICE, WM_RUNNOTICE, hIcon,
                             ::LoadIconA(hInstance, "ApplIcon"), LoadResourceString(IDS_TITLE),
                             strText)) {
        return FALSE;
    }
    ::SetTimer(m_hWnd, IDT_RUNNOTICE, kNoticeMs, nullptr);
    return TRUE;
}

LRESULT CLauncherDlg::OnRunNotice(WPARAM wParam, LPARAM lParam) {
    if (wParam != IDI_RUNNOTICE || !m_notice.IsShown()) {
        return 0;
    }
    switch (LOWORD(lParam)) {
    case NIN_BALLOONUSERCLICK:
    case WM_LBUTTONUP:
        // The log this Run wrote, when it could write one.
        if (!m_strLogPath.IsEmpty()) {
            OpenLaunchLog(m_strLogPath);
        }
        EndRunNotice();
        break;
    case NIN_BALLOONTIMEOUT:
        EndRunNotice();
        break;
    default:
        break;
    }
    return 0;
}

void CLauncherDlg::EndRunNotice() {
    ::KillTimer(m_hWnd, IDT_RUNNOTICE);
    m_notice.Remove();
    if (m_bQuitAfterNotice) {
        m_bQuitAfterNotice = FALSE;
        OnQuit();
    }
}
