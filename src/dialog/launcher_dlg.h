// CLauncherDlg: the program's one window. It holds the launch list (shown in
// its list box), the current file name, whether the list has a file, the
// modified flag and the filter of the next file dialog, and hands the Run to
// the Run under way (active_run.h).
#pragma once

#include "dialog/active_run.h"
#include "dialog/launch_list_view.h"
#include "dialog/launcher_host.h"
#include "dialog/start_options.h"
#include "framework/cdialog.h"
#include "framework/clistbox.h"
#include "framework/cstring.h"
#include "platform/recent_documents.h"

#include <optional>
#include <vector>

// What a Save as came to, so that callers cannot take a cancelled or failed
// save for a saved one.
enum class SaveResult { Saved, Cancelled, Failed };

class CLauncherDlg : public CDialog {
public:
    // Creates the dialog window and reads the quit-after-run setting from
    // the host, with an empty list.
    explicit CLauncherDlg(CLauncherHost& host);
    // The same, then as the command line asked: a list is loaded and, when
    // asked, run; the options hold for every Run.
    CLauncherDlg(const DialogStart& start, CLauncherHost& host);
    ~CLauncherDlg() override;

    // Gives the window the program's icon before it is first shown, so that
    // its caption shows it from the first paint on, also under an error box
    // of the construction, and its window menu the program's own items.
    BOOL OnInitDialog() override;

    // Closes the balloon of a Run's failed starts at the next click or key,
    // which then does what it always does; Alt+R stops a Run.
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
    // The index of the selected entry of the launch list; -1 when none is.
    int SelectedEntry() const;

    // The launch list's entries, in list order.
    const CLaunchList& LaunchList() const { return m_launchList.List(); }

    // TRUE while a Run is under way (from the press of Run until its end has
    // been shown).
    BOOL IsRunning() const { return m_run.IsRunning(); }

    // Where a Run's launch log may go, in order: beside the program file,
    // then in the user's own folder of the program.
    static std::vector<CString> LaunchLogPlaces();

    // The log the last Run of this copy wrote, while it is there; else the
    // first of the places that holds a log; empty when none does.
    CString LaunchLogToShow() const;

    // TRUE when the start has ended the program already (a list /run could
    // not load): the window is not to be shown.
    BOOL EndsAtStart() const { return m_bEndsAtStart; }

    // How the Run that /run asked for went, once it is over.
    std::optional<RunResult> UnattendedRunResult() const { return m_run.UnattendedRunResult(); }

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
    LRESULT OnMeasureItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDrawItem(WPARAM wParam, LPARAM lParam);
    // The Run's messages, handed to the Run under way.
    LRESULT OnRunProgress(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunEnded(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndSession(WPARAM wParam, LPARAM lParam);
    LRESULT OnRunNotice(WPARAM wParam, LPARAM lParam);
    void OnBalloonTimer();
    void OnRunNoticeTimer();
    // The window has been shown and painted.
    void OnShown();

    void OnInitMenuPopup(HMENU hMenu, UINT nIndex, BOOL bSysMenu);
    void OnStartAtSignIn();
    void OnSignInOptions();
    void OnShowLaunchLog();

    // Opens the launch log as a document, with notepad.exe when no program
    // is registered for its type; answers the start's value.
    UINT OpenLaunchLog(const CString& strLogPath);

    // Ends the program: the quit message, after which the application
    // gives the exit code of this start.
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

private:
    // What the window asks of the application that made it.
    CLauncherHost& m_host;
    // Acts on the command line once the window is made.
    void StartWith(const DialogStart& start);
    // Ends the program at its start, after the box that said why, with its
    // window hidden.
    void EndAtStart();

    // Alt+R during a Run presses the button, which then reads "S&top", as
    // Alt+T does; TRUE when the key was taken so.
    BOOL PressStopForRunKey(const MSG* pMsg);

    BOOL m_bEndsAtStart = FALSE; // see EndsAtStart

public:
    // The Run under way and what it shows; last, so that it ends first.
    CActiveRun m_run{*this};

    DECLARE_MESSAGE_MAP()
};
