// Help and About: they only show information and change nothing.
#include "dialog/help_path.h"
#include "dialog/launcher_dlg.h"
#include "framework/cfile.h"
#include "framework/cmodaldialog.h"
#include "platform/shell_services.h"
#include "platform/windows_version.h"
#include "resource.h"

namespace {

// Opens the help file's contents in Windows Help, which then runs apart from
// the program. The full path is handed over, so Windows Help finds the file
// wherever the program was started from. A missing file is not handed over
// at all: Windows Help would ask where it is, and WinHelp would hold the
// dialog until that question was answered.
void ShowHelpFile(HWND hWnd) {
    CString strHelpFile = HelpFilePath();
    if (!CFile::IsExistingFile(strHelpFile)) {
        return;
    }
    ::WinHelpA(hWnd, strHelpFile, HELP_CONTENTS, 0);
}

// Opens the help page in the user's browser, at its top, where the contents
// are; the browser runs apart from the program. Nothing happens when the
// page is missing, as for the help file: Windows' shell would show an error
// box of its own for a missing file. No test under Wine can show that box,
// so this check is kept by reading, not by a test.
void ShowHelpPage(HWND hWnd) {
    CString strHelpPage = HelpPagePath();
    if (!CFile::IsExistingFile(strHelpPage)) {
        return;
    }
    platform::OpenDocument(hWnd, strHelpPage);
}

} // namespace

// Shows the help: in Windows Help where it can show the help file, and as
// the help page in the browser on Windows 10 and later, which have no
// Windows Help viewer.
void CLauncherDlg::OnHelp() {
    if (platform::IsWindows10OrLater()) {
        ShowHelpPage(m_hWnd);
    } else {
        ShowHelpFile(m_hWnd);
    }
}

// Shows the About box, modal to this dialog, built anew at every press.
void CLauncherDlg::OnAbout() {
    CModalDialog dlgAbout(IDD_ABOUT, this);
    dlgAbout.DoModal();
}
