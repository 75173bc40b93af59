#include "app/launcher_app.h"

#include "app/command_line.h"
#include "app/exit_codes.h"
#include "app/shell_registration.h"
#include "app/startup_switch.h"
#include "dialog/error_box.h"
#include "dialog/launcher_dlg.h"
#include "dialog/program_icon.h"

BOOL CLauncherApp::InitInstance() {
    m_bWrongStart = FALSE;
    // Read before any window is made, so that a start that needs none can
    // end here.
    CommandLineRequest request = ParseCommandLine(m_lpCmdLine);
    if (request.bWrong) {
        // Reported before any window is made; the program ends with 2 once
        // the box is answered, so a script never waits on a window.
        RegisterListFileType(m_pszAppName);
        ErrorBoxText(MB_ICONEXCLAMATION, WrongCommandLineText(request));
        m_bWrongStart = TRUE;
        ::PostQuitMessage(0);
        return TRUE;
    }
    if (request.startup != StartupSwitch::None) {
        // /startup and /nostartup show no window; the exit code tells how
        // they went.
        RegisterListFileType(m_pszAppName);
        m_bWrongStart = !RunStartupSwitch(request.startup, request.strListPath, m_pszAppName);
        ::PostQuitMessage(0);
        return TRUE;
    }
    CLauncherDlg* pDialog = new CLauncherDlg(request, *this);
    m_pMainWnd = pDialog;
    if (pDialog->m_hWnd == nullptr) {
        // Without its window the program has nothing to show or run.
        return FALSE;
    }
    if (pDialog->EndsAtStart()) {
        // A list that /run could not load: the program ends after its box.
        RegisterListFileType(m_pszAppName);
        return TRUE;
    }

    // The window carries the icon since its creation (OnInitDialog); its
    // class gets it as well.
    ::SetClassLongPtrA(pDialog->m_hWnd, GCLP_HICON, reinterpret_cast<LONG_PTR>(ProgramIcon()));
    pDialog->ShowWindow(m_nCmdShow);
    pDialog->UpdateWindow();

    RegisterListFileType(m_pszAppName);
    return TRUE;
}

int CLauncherApp::ExitInstance() {
    StartEnd end;
    end.bWrongStart = m_bWrongStart;
    if (const auto* pDialog = static_cast<const CLauncherDlg*>(m_pMainWnd)) {
        end.bWrongStart = end.bWrongStart || pDialog->EndsAtStart();
        end.unattendedRun = pDialog->UnattendedRunResult();
    }
    return ExitCodeOf(end);
}
