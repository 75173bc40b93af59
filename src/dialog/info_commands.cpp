// Help and About: they only show information and change nothing.
#include "dialog/help_path.h"
#include "dialog/launcher_dlg.h"
#include "framework/cfile.h"
#include "framework/cmodaldialog.h"
#include "resource.h"

// Opens the help file's contents in Windows Help, which then runs apart from
// the program. The full path is handed over, so Windows Help finds the file
// wherever the program was started from. A missing file is not handed over
// at all: Windows Help would ask where it is, and WinHelp would hold this
// dialog until that question was answered.
void CLauncherDlg::OnHelp() {
    CString strHelpFile = HelpFilePath();
    if (!CFile::IsExistingFile(strHelpFile)) {
        return;
    }
    ::WinHelpA(m_hWnd, strHelpFile, HELP_CONTENTS, 0);
}

// Shows the About box, modal to this dialog, built anew at every press.
void CLauncherDlg::OnAbout() {
    CModalDialog dlgAbout(IDD_ABOUT, this);
    dlgAbout.DoModal();
}
