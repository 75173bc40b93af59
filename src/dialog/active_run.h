// CActiveRun: the Run of the launch list under way in the window, and what
// it shows. It owns the worker that makes the starts, numbers the Runs and
// counts their entries; while a Run is under way it keeps the Run button
// (which then reads "S&top"), the caption and the taskbar button up to
// date; once the Run is over it shows the balloon of entries that did not
// start and, after a Run nobody watched, the notice in the notification
// area; then it applies what follows a Run (after_run.h). Nothing of it
// waits on the window's thread for a start, but the end of Windows.
#pragma once

#include "dialog/after_run.h"
#include "dialog/start_options.h"
#include "framework/cballoontip.h"
#include "framework/cnotifyicon.h"
#include "framework/cstring.h"
#include "launcher/launch_entry.h"
#include "launcher/launch_log.h"
#include "launcher/run_worker.h"
#include "platform/taskbar_progress.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class CLauncherDlg;

class CActiveRun {
public:
    explicit CActiveRun(CLauncherDlg& dlg);
    ~CActiveRun();

    CActiveRun(const CActiveRun&) = delete;
    CActiveRun& operator=(const CActiveRun&) = delete;

    // How every Run of this start goes, as its command line asked.
    void SetOptions(const StartOptions& options) { m_options = options; }
    const StartOptions& Options() const { return m_options; }

    // The starts every later Run makes: the system's, unless a test stands
    // in for them.
    void UseServices(const LaunchServices& services) { m_services = services; }

    // The next Run is the one /run asked for: nobody is there to read a box,
    // and how it goes is the start's exit code.
    void SetUnattendedRunDue() { m_bUnattendedRunDue = TRUE; }
    BOOL IsUnattendedRunDue() const { return m_bUnattendedRunDue; }

    // How the Run that /run asked for went, once its end has been shown.
    std::optional<RunResult> UnattendedRunResult() const { return m_unattendedResult; }

    // Starts a Run of these entries into the log at strLogPath (pLog, or
    // none when no log could be made) and returns at once.
    void Start(std::vector<RunEntry> entries, std::unique_ptr<CLaunchLog> pLog,
               const CString& strLogPath);

    // TRUE from the start of a Run until its end has been shown.
    BOOL IsRunning() const { return m_pWorker != nullptr && m_pWorker->IsRunning(); }

    // Asks the Run under way to stop after the start it is making and
    // returns at once; the Run button stays greyed until the end is shown.
    // bThenQuit: the program quits once it is (Quit or Close during a Run).
    void Stop(BOOL bThenQuit = FALSE);

    // Windows ends: the Run under way ends after the start it is making, so
    // the log holds whole blocks; this alone waits for it.
    void EndWithWindows();

    // The log the last Run wrote; empty before the first Run and after one
    // that could write none.
    const CString& LogPath() const { return m_strLogPath; }

    // The worker's messages, posted to the window: the entry under way
    // (from 1) of Run nRunId, and the end of that Run.
    void OnProgress(UINT nRunId);
    void OnEnded(UINT nRunId);

    // The balloon of failed starts goes at the next click or key, which
    // then does what it always does, or when its time is up.
    void OnInput(const MSG* pMsg);
    void HideBalloon();

    // The notice's icon tells of a click (wParam, lParam as the icon's
    // message has them); the notice's time is up.
    void OnNoticeEvent(WPARAM wParam, LPARAM lParam);
    void EndNotice();
    // Takes the notice's icon down, as the program ends.
    void RemoveNotice() { m_notice.Remove(); }

private:
    // The worker's reports, turned into posted messages (on its thread).
    void PostRunEvent(UINT nRunId, const RunEvent& event);
    // The Run button's text, the caption and the taskbar button, for a Run
    // under way (nStarting: the entry being started, from 1; 0 before the
    // first) or none.
    void ShowRunning(BOOL bRunning, int nStarting = 0);
    // Greys the Run button while a stop is under way, and gives it back.
    void GreyRunButton();
    void UngreyRunButton();
    // The exit code of an unattended Run, the notice and the quit.
    void AfterRun(const RunSummary& summary);
    // The first of the entries that did not start selected, and a balloon
    // at the list that says what happened.
    void ShowFailedStarts(const RunSummary& summary);
    // Shows the notice of entries that did not start; FALSE when the system
    // has no notification area.
    BOOL ShowNotice(const RunSummary& summary);
    // The first entry that did not start and why, as the balloon and the
    // notice show them.
    static CString FirstFailedText(const RunSummary& summary);

    CLauncherDlg& m_dlg;
    StartOptions m_options;
    LaunchServices m_services = SystemLaunchServices();
    BOOL m_bUnattendedRunDue = FALSE;
    std::optional<RunResult> m_unattendedResult;
    CString m_strLogPath;

    UINT m_nRunId = 0;   // numbers the Runs, so a late message of one is known
    int m_nRunCount = 0; // the entries of the Run under way
    // The entry being started, from 1, and whether a message about it waits.
    std::atomic<int> m_nRunStarting{0};
    std::atomic<bool> m_bProgressPosted{false};
    BOOL m_bStopAsked = FALSE;       // the Run under way was asked to stop
    BOOL m_bQuitWhenOver = FALSE;    // and the program to quit then
    BOOL m_bRefocusButton = FALSE;   // the greyed Run button had the focus
    BOOL m_bQuitAfterNotice = FALSE; // the quit that waits for the notice's end

    platform::CTaskbarProgress m_taskbar;
    CBalloonTip m_balloon;
    CNotifyIcon m_notice;
    std::unique_ptr<CRunWorker> m_pWorker; // last, so it ends first
};
