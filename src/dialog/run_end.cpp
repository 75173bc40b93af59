// What follows a Run: the exit code of an unattended start, a notice in the
// notification area when entries of it did not start, and the quit.
#include "dialog/launcher_dlg.h"
#include "framework/cwinapp.h"
#include "launcher/launch_log.h"
#include "platform/shell_services.h"
#include "platform/win_exec.h"
#include "resource.h"

namespace {

// The file part of a path: the text after its last backslash.
CString FilePart(const CString& strPath) {
    return strPath.Mid(strPath.ReverseFind('\\') + 1);
}

// Opens the launch log as a double click would, else in notepad.exe.
void OpenLaunchLog(HWND hWnd) {
    CWinApp* pApp = AfxGetApp();
    CString strLog = LaunchLogPath(pApp != nullptr ? pApp->m_pszAppName : nullptr);
    if (!platform::OpenDocument(hWnd, strLog)) {
        platform::WinExec(LoadResourceString(IDS_DEFVIEWER) + " \"" + strLog + "\"", SW_SHOWNORMAL);
    }
}

} // namespace

void CLauncherDlg::OnRunEnded(const RunSummary& summary) {
    BOOL bUnattendedRun = m_bUnattendedRunDue;
    m_bUnattendedRunDue = FALSE;
    if (bUnattendedRun) {
        m_nExitCode = summary.bStopped      ? kExitStopped
                      : summary.nFailed > 0 ? kExitSomeFailed
                                            : kExitAllStarted;
    }
    BOOL bQuit = !summary.bStopped &&
                 (m_runOptions.bQuit || GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK) != 0);
    if (bUnattendedRun && !summary.bStopped && summary.nFailed > 0 && !m_runOptions.bQuiet &&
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
        FormatText(LoadResourceString(IDS_NOTSTARTED), static_cast<unsigned>(summary.nFailed),
                   static_cast<unsigned>(summary.nEntries), FilePart(m_strFileName).GetString());
    HINSTANCE hInstance = ::GetModuleHandleA(nullptr);
    HICON hIcon = static_cast<HICON>(::LoadImageA(hInstance, "ApplIcon", IMAGE_ICON,
                                                  ::GetSystemMetrics(SM_CXSMICON),
                                                  ::GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    if (!m_notice.ShowNotice(m_hWnd, kNoticeIconID, WM_RUNNOTICE, hIcon, GetWindowText(),
                             strText)) {
        return FALSE;
    }
    ::SetTimer(m_hWnd, kNoticeTimerID, kNoticeMs, nullptr);
    return TRUE;
}

LRESULT CLauncherDlg::OnRunNotice(WPARAM wParam, LPARAM lParam) {
    if (wParam != kNoticeIconID || !m_notice.IsShown()) {
        return 0;
    }
    switch (LOWORD(lParam)) {
    case NIN_BALLOONUSERCLICK:
    case WM_LBUTTONUP:
        OpenLaunchLog(m_hWnd);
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

void CLauncherDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == kNoticeTimerID) {
        EndRunNotice();
    }
}

void CLauncherDlg::EndRunNotice() {
    ::KillTimer(m_hWnd, kNoticeTimerID);
    m_notice.Remove();
    if (m_bQuitAfterNotice) {
        m_bQuitAfterNotice = FALSE;
        OnQuit();
    }
}
