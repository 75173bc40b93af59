#include "app/launcher_app.h"

#include "app/shell_registration.h"
#include "dialog/launcher_dlg.h"

BOOL CLauncherApp::InitInstance() {
    CLauncherDlg* pDialog = new CLauncherDlg;
    m_pMainWnd = pDialog;
    if (pDialog->m_hWnd == nullptr) {
        // Without its window the program has nothing to show or run.
        return FALSE;
    }

    HICON hIcon = ::LoadIconA(m_hInstance, "ApplIcon");
    // The window carries the icon since its creation (OnInitDialog); its
    // class gets it as well.
    ::SetClassLongPtrA(pDialog->m_hWnd, GCLP_HICON, reinterpret_cast<LONG_PTR>(hIcon));
    pDialog->ShowWindow(m_nCmdShow);
    pDialog->UpdateWindow();

    RegisterListFileType(m_pszAppName);
    return TRUE;
}
