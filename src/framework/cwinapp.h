// CWinApp: the application object's base. It keeps what Windows hands the
// program at start, runs the message loop and answers the exit code.
#pragma once

#include "framework/cobject.h"
#include "framework/cstring.h"

class CWnd;

class CWinApp : public CObject {
public:
    // With no name the application name becomes the full path of the program file.
    explicit CWinApp(const char* pszAppName = nullptr);
    ~CWinApp() override;

    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // The class library's start: stores what Windows handed the program and
    // makes the application name. Called by AfxWinMain (and by test mains).
    void SetStartup(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);

    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnIdle(LONG lCount);
    virtual int ExitInstance();

    // Takes one message from the queue, offers it to PreTranslateMessage and
    // dispatches it; FALSE once the quit message arrives.
    BOOL PumpMessage();

    const char* m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    HINSTANCE m_hPrevInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CWnd* m_pMainWnd = nullptr;

protected:
    MSG m_msgCur{};

private:
    CString m_strAppName;
};

// The one application object, or null before it is constructed.
CWinApp* AfxGetApp();

// The application name of the one application object: the full path of the
// program file unless the object was given another name; empty before the
// object is constructed or has started.
const char* AfxGetAppName();

// The program's start, called from WinMain.
int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
