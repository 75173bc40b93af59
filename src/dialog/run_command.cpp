// Run: starts every entry of the launch list in order, minimized and without
// the focus, on a thread of its own (active_run.h), and records each start in
// the launch log. While it runs the Run button is Stop; the window hands the
// Run's messages to the Run under way.
#include "dialog/error_box.h"
#include "dialog/launcher_dlg.h"
#include "dialog/program_log.h"
#include "dialog/user_folder.h"
#include "framework/cfile.h"
#include "framework/cwinapp.h"
#include "resource.h"

#include <memory>
#include <vector>

namespace {

// The Run's copy of the entries as they stand, each with its state.
std::vector<RunEntry> RunEntriesOf(const CLaunchList& list) {
    std::vector<RunEntry> entries;
    entries.reserve(static_cast<size_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i) {
        entries.push_back(RunEntry{list.GetText(i), list.GetEntry(i).bTurnedOff});
    }
    return entries;
}

} // namespace

// A press of Run during a Run stops it. A log that cannot be created in any
// of its places is reported and nothing is started; a Run that /run asked
// for starts all the same, without a log, as nobody is there to read a box.
void CLauncherDlg::OnRun() {
    if (IsRunning()) {
        m_run.Stop();
        return;
    }
    const std::vector<CString> places = LaunchLogPlaces();
    CString strLogPath;
    std::unique_ptr<CLaunchLog> pLog = CreateLaunchLog(places, strLogPath);
    if (pLog == nullptr && !m_run.IsUnattendedRunDue()) {
        ErrorBox(MB_ICONHAND, IDS_NOTOPENED, places.front());
        return;
    }
    // The Run works from a copy of the entries as they stand.
    m_run.Start(RunEntriesOf(LaunchList()), std::move(pLog), strLogPath);
}

std::vector<CString> CLauncherDlg::LaunchLogPlaces() {
    std::vector<CString> places = {LaunchLogPath(AfxGetAppName())};
    CString strUserFolder = UserSettingsFolder();
    if (!strUserFolder.IsEmpty()) {
        places.push_back(strUserFolder + "\\" + LoadResourceString(IDS_LOGFILE));
    }
    return places;
}

CString CLauncherDlg::LaunchLogToShow() const {
    const CString& strLastLog = m_run.LogPath();
    if (!strLastLog.IsEmpty() && CFile::IsExistingFile(strLastLog)) {
        return strLastLog;
    }
    for (const CString& strPlace : LaunchLogPlaces()) {
        if (CFile::IsExistingFile(strPlace)) {
            return strPlace;
        }
    }
    return CString();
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

BOOL CLauncherDlg::PreTranslateMessage(MSG* pMsg) {
    m_run.OnInput(pMsg);
    if (PressStopForRunKey(pMsg)) {
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CLauncherDlg::OnRunProgress(WPARAM wParam, LPARAM) {
    m_run.OnProgress(static_cast<UINT>(wParam));
    return 0;
}

LRESULT CLauncherDlg::OnRunEnded(WPARAM wParam, LPARAM) {
    m_run.OnEnded(static_cast<UINT>(wParam));
    return 0;
}

// Nothing is asked as Windows ends.
LRESULT CLauncherDlg::OnEndSession(WPARAM wParam, LPARAM) {
    if (wParam != FALSE) {
        m_run.EndWithWindows();
    }
    return 0;
}

LRESULT CLauncherDlg::OnRunNotice(WPARAM wParam, LPARAM lParam) {
    m_run.OnNoticeEvent(wParam, lParam);
    return 0;
}

void CLauncherDlg::OnBalloonTimer() {
    m_run.HideBalloon();
}

void CLauncherDlg::OnRunNoticeTimer() {
    m_run.EndNotice();
}
