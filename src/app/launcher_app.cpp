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
    ::SetClassLongPtrA(pDialog->m_hWnd, GCLP_HICON, reinterpret_cast<LONG_PTR>(hIcon));
    // The dialog is on screen since its creation, its caption drawn with the
    // default icon: draw the frame again so the caption shows the new one.
    ::RedrawWindow(pDialog->m_hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    pDialog->ShowWindow(m_nCmdShow);
    pDialog->UpdateWindow();

    RegisterListFileType(m_pszAppName);
    return TRUE;
}
