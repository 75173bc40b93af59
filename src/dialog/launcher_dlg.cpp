#include "dialog/launcher_dlg.h"

#include "app/settings.h"
#include "dialog/command_line.h"
#include "dialog/error_box.h"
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
ON_WM_CONTEXTMENU()
ON_REGISTERED_MESSAGE(CDragListBox::DragMessage(), OnDragList)
ON_MESSAGE(WM_MEASUREITEM, OnMeasureItem)
ON_MESSAGE(WM_DRAWITEM, OnDrawItem)
ON_MESSAGE(WM_RUNPROGRESS, OnRunProgress)
ON_MESSAGE(WM_RUNENDED, OnRunEnded)
ON_MESSAGE(WM_ENDSESSION, OnEndSession)
ON_MESSAGE(WM_TIMER, OnTimer)
ON_MESSAGE(WM_RUNNOTICE, OnRunNotice)
ON_WM_INITMENUPOPUP()
ON_SYSCOMMAND(IDM_STARTATSIGNIN, OnStartAtSignIn)
ON_SYSCOMMAND(IDM_SIGNINOPTIONS, OnSignInOptions)
ON_SYSCOMMAND(IDM_SHOWLAUNCHLOG, OnShowLaunchLog)
END_MESSAGE_MAP()

CLauncherDlg::CLauncherDlg()
    : CLauncherDlg(ParseCommandLine(AfxGetApp() != nullptr ? AfxGetApp()->m_lpCmdLine : nullptr)) {}

CLauncherDlg::CLauncherDlg(const CommandLineRequest& request) {
    Create(IDD_MAIN);
    m_bModified = 0;
    m_strFileName = LoadResourceString(IDS_NEWNAME);
    DragAcceptFiles(TRUE);
    m_launchList.Attach(GetDlgItem(IDC_PROGRAMS).m_hWnd);
    LoadAccelTable(IDR_LISTKEYS, IDC_PROGRAMS);
    GetDlgItem(IDC_QUITAFTERRUN)
        .SendMessage(BM_SETCHECK, static_cast<WPARAM>(ReadQuitAfterRunSetting()), 0);
    StartWith(request);
}

void CLauncherDlg::StartWith(const CommandLineRequest& request) {
    if (request.bWrong) {
        // Nothing of the line holds; a script learns of it from the exit code.
        ErrorBoxText(MB_ICONEXCLAMATION, WrongCommandLineText(request));
        EndAtStart();
        return;
    }
    m_runOptions = request.options;
    if (!request.bLoad) {
        return;
    }
    if (request.bRun) {
        // A start that is to run its list shows its window once the list
        // has loaded: one that does not load leaves none behind its box.
        ShowWindow(SW_HIDE);
    }
    if (!LoadList(request.strListPath)) {
        // A start that was to run the list has nothing more to do; one that
        // only opened it leaves the empty list to the user.
        if (request.bRun) {
            EndAtStart();
        }
        return;
    }
    if (request.bRun) {
        m_bUnattendedRunDue = TRUE;
        // Run as Enter would, once the dialog is shown and painted, so that a
        // run from the command line and a press of Run are one and the same.
        PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
}

void CLauncherDlg::EndAtStart() {
    m_nExitCode = kExitWrongStart;
    m_bEndsAtStart = TRUE;
    ShowWindow(SW_HIDE);
    PostQuit();
}

CLauncherDlg::~CLauncherDlg() = default;

BOOL CLauncherDlg::OnInitDialog() {
    HINSTANCE hInstance = ::GetModuleHandleA(nullptr);
    // The caption's small icon from the 16-pixel image rather than the large
    // one shrunk.
    HANDLE hSmall = ::LoadImageA(hInstance, "ApplIcon", IMAGE_ICON, ::GetSystemMetrics(SM_CXSMICON),
                                 ::GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR | LR_SHARED);
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(::LoadIconA(hInstance, "ApplIcon")));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(hSmall));
    AddWindowMenuItems();
    return CDialog::OnInitDialog();
}

CListBox CLauncherDlg::ProgramList() const {
    return CListBox(GetDlgItem(IDC_PROGRAMS).m_hWnd);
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
