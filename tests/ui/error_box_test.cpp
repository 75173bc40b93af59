// The error box: the whole message, the application path as caption, owned
// by the main window once there is one.
#include <gtest/gtest.h>

#include <string>

#include "dialog/error_box.h"
#include "resource.h"
#include "support/box_responder.h"
#include "support/saved_win_ini.h"
#include "support/ui_app.h"

using namespace testing_support;

namespace {

std::string NotOpened(const std::string& path) {
    return "An error was reported, the file '" + path + "' was not opened, please try again.";
}

TEST(ErrorBox, ShowsTheWholeMessageHoweverLongThePath) {
    SavedWinIni winIni;
    SavedListFileType listFileType;
    CLauncherDlg& dlg = StartProgram();
    BoxResponder responder;
    const std::string kPaths[] = {
        "c:\\short.qzr",
        "c:\\" + std::string(88, 'p') + ".qzr",   // the message just fits 159 characters
        "c:\\" + std::string(300, 'q') + ".qzr",  // far longer
        "c:\\" + std::string(5000, 'r') + ".qzr", // longer than any Windows path
        "c:\\100%s %d %n.qzr",                    // placeholders in the path stay text
    };
    for (const std::string& path : kPaths) {
        responder.ExpectMessageBox(NotOpened(path), std::string(TestApp().m_pszAppName),
                                   MB_OK | MB_ICONHAND, Answer::Ok);
        ErrorBox(MB_ICONHAND, IDS_NOTOPENED, path.c_str());
        ASSERT_TRUE(responder.Done());
        EXPECT_EQ(responder.Seen().back().owner, dlg.m_hWnd);
    }
}

TEST(ErrorBox, HasNoOwnerBeforeTheMainWindowIsKnown) {
    BoxResponder responder;
    TestApp().SetStartup(::GetModuleHandleA(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
    TestApp().m_pMainWnd = nullptr; // as while the main dialog is being built
    responder.ExpectMessageBox(NotOpened("x.qzr"), std::nullopt, MB_OK | MB_ICONHAND, Answer::Ok);
    ErrorBox(MB_ICONHAND, IDS_NOTOPENED, "x.qzr");
    ASSERT_TRUE(responder.Done());
    EXPECT_EQ(responder.Seen().back().owner, nullptr);
}

} // namespace
