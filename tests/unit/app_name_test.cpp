// The application name, from which the error box's caption, the help's
// place and the log's first place come: the program file's full path once
// the one application object has started, else the name it was given, and
// empty while there is none.
#include "framework/cwinapp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(AfxGetAppName, IsTheStartedApplicationsPathOrTheNameItWasGiven) {
    char module[MAX_PATH] = "";
    ASSERT_GT(GetModuleFileNameA(nullptr, module, MAX_PATH), 0u);
    char cmdLine[] = "";
    struct Row {
        const char* name;
        const char* pszGivenName; // the application object's, null for none
        std::function<void(CWinApp&)> act;
        std::string expected;
    } kRows[] = {
        {"constructed, not started", nullptr, [](CWinApp&) {}, ""},
        {"started", nullptr,
         [&](CWinApp& app) { app.SetStartup(GetModuleHandleA(nullptr), nullptr, cmdLine, 1); },
         module},
        {"given a name", "Programs Launcher", [](CWinApp&) {}, "Programs Launcher"},
        {"given a name, then started", "Programs Launcher",
         [&](CWinApp& app) { app.SetStartup(GetModuleHandleA(nullptr), nullptr, cmdLine, 1); },
         "Programs Launcher"},
        {"named anew", nullptr, [](CWinApp& app) { app.m_pszAppName = "d:\\q\\quenzar.exe"; },
         "d:\\q\\quenzar.exe"},
    };
    // This test program has no application object of its own.
    EXPECT_STREQ(AfxGetAppName(), "");
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        {
            CWinApp app(row.pszGivenName);
            row.act(app);
            EXPECT_EQ(AfxGetAppName(), row.expected);
        }
        EXPECT_STREQ(AfxGetAppName(), "") << "after the object is gone";
    }
}

} // namespace
