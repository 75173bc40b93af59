/*
 * Carries a program from start to exit code around one application object. Constructing that
 * object registers it in g_pApp, so it must exist before AfxWinMain runs. AfxWinMain then stores
 * the start values, calls the initialisation hooks and hands over to Run, which alternates idle
 * work with message pumping until ExitInstance supplies the exit code.
 */
#include "framework/cwinapp.h"

#include "framework/cexception.h"
#include "framework/cwnd.h"

namespace {

// The one application object; set by its construction.
CWinApp* g_pApp = nullptr;

// The full path of the program file, however long it is.
CString ModulePath(HINSTANCE hInstance) {
    CString path;
    for (DWORD nSize = MAX_PATH;; nSize *= 2) {
        DWORD nLength =
            ::GetModuleFileNameA(hInstance, path.GetBuffer(static_cast<int>(nSize)), nSize);
        // A result equal to nSize means the path was cut off, so the buffer doubles: a
        // 300-character path fails at 260 and fits at 520. A failed call gives 0, which ends the
        // loop with an empty string.
        if (nLength < nSize) {
            path.ReleaseBuffer(static_cast<int>(nLength));
            return path;
        }
    }
}

} // namespace

CWinApp* AfxGetApp() {
    return g_pApp;
}

const char* AfxGetAppName() {
    return g_pApp != nullptr && g_pApp->m_pszAppName != nullptr ? g_pApp->m_pszAppName : "";
}

CWinApp::CWinApp(const char* pszAppName) {
    if (pszAppName != nullptr) {
        m_strAppName = pszAppName;
        // Points into m_strAppName's own buffer, so it holds only while that string stays
        // unchanged.
        m_pszAppName = m_strAppName;
    }
    g_pApp = this;
}

CWinApp::~CWinApp() {
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

void CWinApp::SetStartup(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine,
                         int nCmdShow) {
    m_hInstance = hInstance;
    m_hPrevInstance = hPrevInstance;
    m_lpCmdLine = lpCmdLine;
    m_nCmdShow = nCmdShow;
    if (m_pszAppName == nullptr) {
        m_strAppName = ModulePath(hInstance);
        m_pszAppName = m_strAppName;
    }
}

BOOL CWinApp::InitApplication() {
    return TRUE;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) {
    return m_pMainWnd != nullptr && m_pMainWnd->PreTranslateMessage(pMsg);
}

BOOL CWinApp::OnIdle(LONG) {
    return FALSE;
}

int CWinApp::ExitInstance() {
    // The wParam of WM_QUIT carries the code given to PostQuitMessage.
    return static_cast<int>(m_msgCur.wParam);
}

BOOL CWinApp::PumpMessage() {
    // GetMessageA gives 0 for WM_QUIT and -1 for an error; both stop the pump.
    if (::GetMessageA(&m_msgCur, nullptr, 0, 0) <= 0) {
        return FALSE;
    }
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

int CWinApp::Run() {
    for (;;) {
        MSG msgPeek;
        LONG lIdleCount = 0;
        // The count restarts at 0 for each message. Once OnIdle answers FALSE, PumpMessage blocks
        // until a message arrives.
        while (!::PeekMessageA(&msgPeek, nullptr, 0, 0, PM_NOREMOVE) && OnIdle(lIdleCount++)) {
        }
        if (!PumpMessage()) {
            return ExitInstance();
        }
    }
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow) {
    AfxInstallNewHandler();
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr) {
        return 1;
    }
    pApp->SetStartup(hInstance, hPrevInstance, lpCmdLine, nCmdShow);
    try {
        if (hPrevInstance == nullptr && !pApp->InitApplication()) {
            return 1;
        }
        if (!pApp->InitInstance()) {
            return 1;
        }
    } catch (...) {
        // Start-up that cannot finish (no memory, no window) ends the program quietly.
        return 1;
    }
    return pApp->Run();
}
