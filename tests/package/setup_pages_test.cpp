// The pages of the setup and of the uninstaller carry the program's texts
// only: no line at their foot naming the tool that made the installer.
#include "package/installer_fixture.h"
#include "package/setup_window.h"
#include "support/process_driver.h"

#include <algorithm>

namespace testing_support {
namespace {

using SetupPages = InstallerTest;

TEST_F(SetupPages, ShowNoLineAboutTheInstallerTool) {
    const std::string folder = Install();
    struct Case {
        const char* label;
        std::string program;
        std::string arguments;
    } cases[] = {{"setup", SetupPath(), ""},
                 // The uninstaller proper, which uninstall.exe runs in place.
                 {"uninstaller", folder + "\\uninstall-core.exe", "_?=" + folder}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ProcessDriver setup;
        ASSERT_TRUE(setup.Start(c.program, c.arguments));
        HWND page = WaitForCaptionStartingWith(setup.ProcessId(), "Quenzar!");
        ASSERT_NE(nullptr, page);
        WaitUntilPainted(page, 5000);
        const std::vector<std::string> texts = ChildTexts(page);
        EXPECT_NE(texts.end(), std::find(texts.begin(), texts.end(), "Cancel"))
            << "not the page: " << ::testing::PrintToString(texts);
        for (const std::string& text : texts) {
            EXPECT_EQ(std::string::npos, text.find("Nullsoft")) << text;
            EXPECT_EQ(std::string::npos, text.find("Install System")) << text;
        }
        CancelUntilEnded(setup, page);
        DWORD exitCode = 0;
        ASSERT_TRUE(setup.WaitForExit(exitCode));
    }
    // Cancelled pages change nothing.
    EXPECT_TRUE(FileExists(InstalledExe(folder)));
}

} // namespace
} // namespace testing_support
