#include "dialog/launcher_dlg.h"

#include "dialog/error_box.h"
#include "dialog/program_icon.h"
#include "framework/cwinapp.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CLauncherDlg, CDialog)
ON_MESSAGE_VOID(WM_CLOSE, OnQuit)
ON_WM_DROPFILES()
ON_BN_CLICKED(IDC_OPEN, OnOpen)
ON_BN_CLICKED(IDC_SAVEAS, OnSaveAs)
ON_BN_CLICKED(IDOK, OnRun)
ON_BN_CLICKED(IDC_ADD, OnAdd)
// The Delete button, its item in the list's menu and the Delete key.
ON_COMMAND(IDC_DELETE, OnDelete)
ON_BN_CLICKED(IDC_HELP, OnHelp)
ON_BN_CLICKED(IDC_ABOUT, OnAbout)
ON_BN_CLICKED(IDCANCEL, OnQuit)
ON_COMMAND(ID_MOVEUP, OnMoveUp)
ON_COMMAND(ID_MOVEDOWN, OnMoveDown)
ON_COMMAND(ID_EDITENTRY, OnEditEntry)
ON_COMMAND(ID_TURNOFFORON, OnTurnOffOrOn)
ON_WM_CONTEXTMENU()
ON_REGISTERED_MESSAGE(CDragListBox::DragMessage(), OnDragList)
ON_MESSAGE(WM_MEASUREITEM, OnMeasureItem)
ON_MESSAGE(WM_DRAWITEM, OnDrawItem)
ON_MESSAGE(WM_RUNPROGRESS, OnRunProgress)
ON_MESSAGE(WM_RUNENDED, OnRunEnded)
ON_MESSAGE(WM_ENDSESSION, OnEndSession)
ON_MESSAGE(WM_RUNNOTICE, OnRunNotice)
ON_TIMER(IDT_BALLOON, OnBalloonTimer)
ON_TIMER(IDT_RUNNOTICE, OnRunNoticeTimer)
ON_TIMER(IDT_SHOWN, OnShown)
ON_WM_INITMENUPOPUP()
ON_SYSCOMMAND(IDM_STARTATSIGNIN, OnStartAtSignIn)
ON_SYSCOMMAND(IDM_SIGNINOPTIONS, OnSignInOptions)
ON_SYSCOMMAND(IDM_SHOWLAUNCHLOG, OnShowLaunchLog)
END_MESSAGE_MAP()

CLauncherDlg::CLauncherDlg(CLauncherHost& host) : CLauncherDlg(DialogStart(), host) {}

CLauncherDlg::CLauncherDlg(const DialogStart& start, CLauncherHost& host) : m_host(host) {
    Create(IDD_MAIN);
    m_bModified = 0;
    m_strFileName = LoadResourceString(IDS_NEWNAME);
    DragAcceptFiles(TRUE);
    m_launchList.Attach(GetDlgItem(IDC_PROGRAMS).m_hWnd);
    // The window comes first: the icons' lookups and the recent documents
    // start threads that load the shell, which would slow its showing. A
    // timer message comes once nothing else waits, the painting done.
    m_launchList.HoldIcons();
    m_recentLists.Hold();
    if (::SetTimer(m_hWnd, IDT_SHOWN, 0, nullptr) == 0) {
        OnShown(); // no timer: nothing is held
    }
    LoadAccelTable(IDR_LISTKEYS, IDC_PROGRAMS);
    GetDlgItem(IDC_QUITAFTERRUN)
        .SendMessage(BM_SETCHECK, static_cast<WPARAM>(m_host.ReadQuitAfterRunSetting()), 0);
    StartWith(start);
}

void CLauncherDlg::StartWith(const DialogStart& start) {
    m_run.SetOptions(start.options);
    if (!start.bLoad) {
        return;
    }
    if (start.bRun) {
        // A start that is to run its list shows its window once the list
        // has loaded: one that does not load leaves none behind its box.
        ShowWindow(SW_HIDE);
    }
    if (!LoadList(start.strListPath)) {
        // A start that was to run the list has nothing more to do; one that
        // only opened it leaves the empty list to the user.
        if (start.bRun) {
            EndAtStart();
        }
        return;
    }
    if (start.bRun) {
        m_run.SetUnattendedRunDue();
        // Run as Enter would, once the dialog is shown and painted, so that a
        // run from the command line and a press of Run are one and the same.
        PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
}

void CLauncherDlg::EndAtStart() {
    m_bEndsAtStart = TRUE;
    ShowWindow(SW_HIDE);
    PostQuit();
}

void CLauncherDlg::OnShown() {
    ::KillTimer(m_hWnd, IDT_SHOWN);
    m_launchList.ReleaseIcons();
    m_recentLists.Release();
}

CLauncherDlg::~CLauncherDlg() = default;

BOOL CLauncherDlg::OnInitDialog() {
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ProgramIcon()));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ProgramSmallIcon()));
    AddWindowMenuItems();
    return CDialog::OnInitDialog();
}

CListBox CLauncherDlg::ProgramList() const {
    return CListBox(GetDlgItem(IDC_PROGRAMS).m_hWnd);
}

int CLauncherDlg::SelectedEntry() const {
    const int nSelected = ProgramList().GetCurSel();
    return nSelected >= 0 && nSelected < LaunchList().GetCount() ? nSelected : -1;
}

BOOL CLauncherDlg::QuerySaveChanges() {
    if (m_bModified != 1) {
        return TRUE;
    }
    int nAnswer = MessageBox(LoadResourceString(IDS_CHANGED), m_strFileName,
                             MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    switch (nAnswer) {
    case IDYES:
        // The user asked to keep the changes: a Save as that did not save
        // abandons the command that asked.
        return SaveListAs() == SaveResult::Saved;
    case IDNO:
        return TRUE;
    default:
        return FALSE;
    }
}
