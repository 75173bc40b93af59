// CLauncherDlg: the program's one window. It holds the launch list (shown in
// its list box), the current file name, whether the list has a file, the
// modified flag and the filter of the next file dialog.
#pragma once

#include "dialog/command_line.h"
#include "dialog/launch_list_view.h"
#include "framework/cballoontip.h"
#include "framework/cdialog.h"
#include "framework/clistbox.h"
#include "framework/cnotifyicon.h"
#include "framework/cstring.h"
#include "launcher/run_worker.h"
#include "platform/recent_documents.h"
#include "platform/taskbar_progress.h"

#include <atomic>
#include <memory>

// What a Save as came to, so that callers cannot take a cancelled or failed
// save for a saved one.
enum class SaveResult { Saved, Cancelled, Failed };

// Exit codes of a start that ran its list unattended (/run); every other
// start ends with 0, a wrong command line with kExitWrongStart.
inline constexpr int kExitAllStarted = 0; // every entry started or was skipped as running
inline constexpr int kExitSomeFailed = 1; // one or more did not start
inline constexpr int kExitWrongStart = 2; // the list did not load, or the command line is wrong
inline constexpr int kExitStopped = 3;    // the Run was stopped

class CLauncherDlg : public CDialog {
public:
    // Creates the dialog window, reads the quit-after-run setting and loads
    // the launch-list file named on the application's command line, if any.
    CLauncherDlg();
    // The same for a command line already read: a wrong one is reported;
    // a list is loaded and, when asked, run; the options hold for every Run.
    explicit CLauncherDlg(const CommandLineRequest& request);
    ~CLauncherDlg() override;

    // Gives the window the program's icon before it is first shown, so that
    // its caption shows it from the first paint on, also under an error box
    // of the construction, and its window menu the program's own items.
    BOOL OnInitDialog() override;

    // Closes the balloon of a Run's failed starts at the next click or key,
    // which then does what it always does.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The save prompt asked before Open, Delete and Quit: TRUE when the
    // asking command may go on, FALSE when it is to be abandoned.
    BOOL QuerySaveChanges();

    // Runs the open (TRUE) or save (FALSE) file dialog with m_strFilter.
    // strFileName holds the initial name and, on TRUE, the chosen full path.
    // dwFlags: further OFN_ flags for this dialog alone.
    BOOL PromptFileName(BOOL bOpenFileDialog, CString& strFileName, DWORD dwFlags = 0);

    // Replaces the launch list with the entries of the file at strPath;
    // FALSE, with the error box shown and nothing changed, when it cannot.
    BOOL LoadList(CString strPath);

    // Moves entry nFrom of the launch list to place nTo, keeps it selected
    // and marks the list changed.
    void MoveEntry(int nFrom, int nTo);

    // Asks for a file name and writes the launch list there.
    SaveResult SaveListAs();

    // Writes the launch list to the file at strPath, as Save as does once
    // its file has been chosen: the list's file from then on.
    SaveResult SaveListTo(const CString& strPath);

    // TRUE when the list has a file of its own (opened, loaded or saved),
    // FALSE for a list never saved ("New.qzr").
    BOOL HasListFile() const;

    // Puts "Start this list at sign-in", "Sign-in options..." and "Show the
    // launch log" into the window menu, above its Close item.
    void AddWindowMenuItems() const;

    // The list box that shows the launch list, with its selection.
    CListBox ProgramList() const;

    // The launch list's entries, in list order.
    const CLaunchList& LaunchList() const { return m_launchList.List(); }

    // TRUE while a Run is under way (from the press of Run until its end has
    // been shown).
    BOOL IsRunning() const;

    // Stops a Run under way after the start it is making and shows its end;
    // nothing follows it (no quit after run).
    void StopRun();

    // Where a Run's launch log may go, in order: beside the program file,
    // then in the user's own folder of the program.
    static std::vector<CString> LaunchLogPlaces();

    // The log the last Run of this copy wrote, while it is there; else the
    // first of the places that holds a log; empty when none does.
    CString LaunchLogToShow() const;

    // TRUE when the start has ended the program already (a wrong command
    // line, or a list /run could not load): the window is not to be shown.
    BOOL EndsAtStart() const { return m_bEndsAtStart; }

    // Command handlers.
    void OnQuit();
    void OnDropFiles(HDROP hDrop);
    void OnOpen();
    void OnSaveAs();
    void OnRun();
    void OnAdd();
    void OnDelete();
    void OnHelp();
    void OnAbout();
    void OnMoveUp();
    void OnMoveDown();
    void OnEditEntry();
    void OnTurnOffOrOn();
    void OnContextMenu(HWND hWnd, POINT screenPoint);
    LRESULT OnDragList(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunEnded(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndSession(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunNotice(WPARAM wParam, LPARAM lParam);
    LRESULT OnTimer(WPARAM wParam, LPARAM lParam);

    // After a Run, stopped or not: the exit code of an unattended start,
    // the notice of entries that did not start, and the quit that the check
    // box or /quit asks for.
    void AfterRun(const RunSummary& summary);

    void OnInitMenuPopup(HMENU hMenu, UINT nIndex, BOOL bSysMenu);
    void OnStartAtSignIn();
    void OnSignInOptions();
    void OnShowLaunchLog();

    // Opens the launch log as a document, with notepad.exe when no program
    // is registered for its type; answers the start's value.
    UINT OpenLaunchLog(const CString& strLogPath);

    // Ends the program: the quit message with the exit code of this start.
    void PostQuit();

    CString m_strFilter;
    CString m_strFileName;
    BOOL m_bModified = 0;
    // The launch list and its list box, a drag list, bound once at
    // construction; every change to the list goes through here.
    CLaunchListView m_launchList;
    // Set by a load or a save, cleared when the whole list is cleared.
    BOOL m_bHasListFile = FALSE;
    // Windows' recent documents, which get every list loaded or saved.
    platform::CRecentDocuments m_recentLists;
    // How every Run of this start goes about its starts.
    RunOptions m_runOptions;
    // The Run that /run asked for is still to come: the exit code of this
    // start will tell how it went (other starts end with 0).
    BOOL m_bUnattendedRunDue = FALSE;
    int m_nExitCode = 0;
    // The notice of an unattended Run, and the quit that waits for its end.
    CNotifyIcon m_notice;
    BOOL m_bQuitAfterNotice = FALSE;
    // The log the last Run wrote; empty before the first Run and after one
    // that could write none.
    CString m_strLogPath;

private:
    // Acts on the command line once the window is made.
    void StartWith(const CommandLineRequest& request);
    // Shows the notice of entries that did not start; FALSE when the system
    // has no notification area.
    BOOL ShowRunNotice(const RunSummary& summary);
    // Takes the notice down, then quits when the Run was to quit.
    void EndRunNotice();
    // Ends the program at its start, after the box that said why, with
    // kExitWrongStart and its window hidden.
    void EndAtStart();
    // The first entry that did not start and why, as the balloon and the
    // notice show them.
    static CString FirstFailedText(const RunSummary& summary);

    // Alt+R during a Run presses the button, which then reads "S&top", as
    // Alt+T does; TRUE when the key was taken so.
    BOOL PressStopForRunKey(const MSG* pMsg);

    // The Run's reports, turned into posted messages (on the worker's thread).
    void PostRunEvent(UINT nRunId, const RunEvent& event);
    // Shows the end of the Run that is over or stopped; bAfterRun: a Run
    // that ran to its end may go on to quit.
    void FinishRun(BOOL bAfterRun);
    // The Run button's text, the caption and the taskbar button, for a Run
    // under way or none.
    void ShowRunning(BOOL bRunning, int nStarting = 0);
    // After a Run in which entries did not start: the first of them selected
    // and a balloon at the list that says what happened.
    void ShowFailedStarts(const RunSummary& summary);
    void HideBalloon();

    BOOL m_bEndsAtStart = FALSE; // see EndsAtStart
    UINT m_nRunId = 0;   // numbers the Runs, so a late message of one is known
    int m_nRunCount = 0; // the entries of the Run under way
    // The entry being started, from 1, and whether a message about it waits.
    std::atomic<int> m_nRunStarting{0};
    std::atomic<bool> m_bProgressPosted{false};
    CBalloonTip m_balloon;
    platform::CTaskbarProgress m_taskbar;
    std::unique_ptr<CRunWorker> m_pRun; // last, so it ends first

    DECLARE_MESSAGE_MAP()
};
