// What follows a Run: how an unattended one went, a notice in the
// notification area when entries of it did not start, and the quit.
#include "dialog/active_run.h"
#include "dialog/launcher_dlg.h"
#include "dialog/program_icon.h"
#include "framework/cfile.h"
#include "resource.h"

namespace {

// How long the notice's icon stays up unless the notice is clicked or closed.
const UINT kNoticeMs = 15000;

} // namespace

// The rules are after_run.h's; the quit waits for the notice when there is
// one, as nobody is there to see it otherwise.
void CActiveRun::AfterRun(const RunSummary& summary) {
    const BOOL bUnattended = m_bUnattendedRunDue;
    m_bUnattendedRunDue = FALSE;
    if (bUnattended) {
        m_unattendedResult = ResultOfRun(summary, !m_strLogPath.IsEmpty());
    }
    const BOOL bChecked = m_dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK) != 0;
    const BOOL bQuit = QuitsAfterRun(summary, m_options.afterRun, bChecked);
    if (ShowsRunNotice(summary, m_options.afterRun, bUnattended) && ShowNotice(summary)) {
        m_bQuitAfterNotice = bQuit;
        return;
    }
    if (bQuit) {
        m_dlg.OnQuit();
    }
}

BOOL CActiveRun::ShowNotice(const RunSummary& summary) {
    CString strText =
        FormatText(LoadResourceString(IDS_RUNNOTICE), static_cast<unsigned>(summary.nFailed),
                   static_cast<unsigned>(summary.nCount),
                   CFile::FilePart(m_dlg.m_strFileName).GetString()) +
        "\n" + FirstFailedText(summary);
    if (!m_notice.ShowNotice(m_dlg.m_hWnd, IDI_RUNNOTICE, WM_RUNNOTICE, ProgramSmallIcon(),
                             ProgramIcon(), LoadResourceString(IDS_TITLE), strText)) {
        return FALSE;
    }
    ::SetTimer(m_dlg.m_hWnd, IDT_RUNNOTICE, kNoticeMs, nullptr);
    return TRUE;
}

void CActiveRun::OnNoticeEvent(WPARAM wParam, LPARAM lParam) {
    if (wParam != IDI_RUNNOTICE || !m_notice.IsShown()) {
        return;
    }
    switch (LOWORD(lParam)) {
    case NIN_BALLOONUSERCLICK:
    case WM_LBUTTONUP:
        // The log this Run wrote, when it could write one.
        if (!m_strLogPath.IsEmpty()) {
            m_dlg.OpenLaunchLog(m_strLogPath);
        }
        EndNotice();
        break;
    case NIN_BALLOONTIMEOUT:
        EndNotice();
        break;
    default:
        break;
    }
}

// Takes the notice down, then quits when the Run was to quit.
void CActiveRun::EndNotice() {
    ::KillTimer(m_dlg.m_hWnd, IDT_RUNNOTICE);
    m_notice.Remove();
    if (m_bQuitAfterNotice) {
        m_bQuitAfterNotice = FALSE;
        m_dlg.OnQuit();
    }
}
