// The window menu's own commands: "Start this list at sign-in", checked
// while the Startup folder holds a shortcut that starts the open list,
// "Sign-in options...", and "Show the launch log".
#include "dialog/error_box.h"
#include "dialog/launcher_dlg.h"
#include "dialog/program_log.h"
#include "dialog/sign_in_options_dlg.h"
#include "framework/cwinapp.h"
#include "platform/shell_start.h"
#include "platform/system_message.h"
#include "platform/win_exec.h"
#include "resource.h"

BOOL CLauncherDlg::HasListFile() const {
    return m_bHasListFile;
}

void CLauncherDlg::AddWindowMenuItems() const {
    CMenu menu = GetSystemMenu();
    int nClose = menu.FindCommand(SC_CLOSE);
    if (menu.m_hMenu == nullptr || nClose < 0) {
        return;
    }
    menu.InsertItem(nClose, IDM_STARTATSIGNIN, LoadResourceString(IDS_STARTATSIGNIN));
    menu.InsertItem(nClose + 1, IDM_SIGNINOPTIONS, LoadResourceString(IDS_SIGNINOPTIONS));
    menu.InsertItem(nClose + 2, IDM_SHOWLAUNCHLOG, LoadResourceString(IDS_SHOWLAUNCHLOG));
    menu.InsertSeparator(nClose + 3);
}

// The check mark and the grey are worked out as the window menu opens, from
// the Startup folder as it is then.
void CLauncherDlg::OnInitMenuPopup(HMENU hMenu, UINT, BOOL bSysMenu) {
    if (!bSysMenu) {
        return;
    }
    CMenu menu(hMenu);
    BOOL bHasFile = HasListFile();
    menu.EnableItem(IDM_STARTATSIGNIN, bHasFile);
    menu.EnableItem(IDM_SIGNINOPTIONS, bHasFile);
    menu.CheckItem(IDM_STARTATSIGNIN, bHasFile && m_host.StartsAtSignIn(m_strFileName));
}

// Shows the list's sign-in options as its shortcut holds them (those of a
// new shortcut when there is none); OK makes, rewrites or removes the
// shortcut as the box then says, Cancel changes nothing. A changed list is
// offered for saving before its shortcut is first made.
void CLauncherDlg::OnSignInOptions() {
    if (!HasListFile()) {
        return;
    }
    StartOptions options;
    BOOL bStarts = m_host.ReadSignInOptions(m_strFileName, options);
    CSignInOptionsDlg dlg(bStarts, options.run, this);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    if (!dlg.m_bStartAtSignIn) {
        if (bStarts) {
            m_host.RemoveSignInShortcuts(m_strFileName);
        }
        return;
    }
    if (!bStarts && (!QuerySaveChanges() || !HasListFile())) {
        return;
    }
    options.run = dlg.m_options;
    m_host.WriteSignInShortcut(m_strFileName, options);
}

// Removes the list's shortcut when there is one, else makes it. A changed
// list is offered for saving first, since sign-in runs the file as saved.
void CLauncherDlg::OnStartAtSignIn() {
    if (!HasListFile()) {
        return;
    }
    if (m_host.StartsAtSignIn(m_strFileName)) {
        m_host.RemoveSignInShortcuts(m_strFileName);
        return;
    }
    if (!QuerySaveChanges() || !HasListFile()) {
        return;
    }
    m_host.MakeSignInShortcut(m_strFileName);
}

UINT CLauncherDlg::OpenLaunchLog(const CString& strLogPath) {
    UINT nValue = platform::ShellStart(strLogPath, SW_SHOWNORMAL);
    if (nValue == platform::kNoAssociation) {
        CString strViewer = LoadResourceString(IDS_DEFVIEWER);
        nValue = platform::WinExec(
            FormatText("%s \"%s\"", strViewer.GetString(), strLogPath.GetString()), SW_SHOWNORMAL);
    }
    return nValue;
}

// Opens the log the last Run of this copy wrote (before any Run, the one
// found in the log's places) as a document, or says why it cannot.
void CLauncherDlg::OnShowLaunchLog() {
    CString strLogPath = LaunchLogToShow();
    if (strLogPath.IsEmpty()) {
        ErrorBox(MB_ICONINFORMATION, IDS_NOLAUNCHLOG, LaunchLogPath(AfxGetAppName()));
        return;
    }
    UINT nValue = OpenLaunchLog(strLogPath);
    if (nValue <= 32) {
        ErrorBox(MB_ICONHAND, IDS_LOGNOTSHOWN, strLogPath,
                 CString(platform::ErrorText(nValue).c_str()));
    }
}
