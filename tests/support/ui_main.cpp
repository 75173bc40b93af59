// Entry of the in-process UI tests: the one application object lives here.
#include <gtest/gtest.h>

#include "framework/cexception.h"
#include "support/ui_app.h"

namespace {

CLauncherApp theApp;

// Keeps the command line alive as long as the program may read it.
CString g_strCmdLine;

} // namespace

CLauncherApp& TestApp() {
    return theApp;
}

CLauncherDlg& StartProgram(const char* pszCmdLine, int nCmdShow) {
    g_strCmdLine = pszCmdLine;
    theApp.SetStartup(::GetModuleHandleA(nullptr), nullptr, g_strCmdLine.GetBuffer(0), nCmdShow);
    EXPECT_TRUE(theApp.InitInstance());
    return *static_cast<CLauncherDlg*>(theApp.m_pMainWnd);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    AfxInstallNewHandler();
    return RUN_ALL_TESTS();
}
