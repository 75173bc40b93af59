// The Wine the tests run in writes nothing outside its private prefix: a
// shortcut saved in the Start menu, as the installer and the sign-in item
// save theirs, leaves no menu entry or icon in the Unix home folder, where
// Wine's menu builder would put them.
#include <gtest/gtest.h>

#include <windows.h>
#include <shlobj.h>

#include "platform/shell_links.h"
#include "support/program_files.h"
#include "support/test_paths.h"

#include <string>

namespace testing_support {
namespace {

// The Unix home folder as a Windows path ("Z:\root"), from the variable Wine
// gives every process; "" outside Wine.
std::string UnixHomeFolder() {
    char value[MAX_PATH * 2] = "";
    DWORD length = GetEnvironmentVariableA("WINEHOMEDIR", value, sizeof value);
    std::string home(value, length < sizeof value ? length : 0);
    if (home.rfind("\\??\\", 0) == 0) {
        home.erase(0, 4);
    }
    return home;
}

TEST(WineEnvironment, AStartMenuShortcutLeavesNothingInTheHomeFolder) {
    const std::string home = UnixHomeFolder();
    ASSERT_FALSE(home.empty()) << "not under Wine";
    char programs[MAX_PATH] = "";
    ASSERT_EQ(SHGetFolderPathA(nullptr, CSIDL_PROGRAMS, nullptr, SHGFP_TYPE_CURRENT, programs),
              S_OK);
    const std::string name = "qz-menu-probe-" + std::to_string(GetCurrentProcessId());
    const std::string link = std::string(programs) + "\\" + name + ".lnk";
    platform::ShellLinkFields fields;
    fields.target = QuenzarPath();
    fields.iconFile = QuenzarPath();
    DWORD error = 0;
    ASSERT_TRUE(platform::SaveShellLink(link.c_str(), fields, error)) << error;
    // The menu builder, when it runs, works beside the program that saved.
    Sleep(3000);
    DeletePath(link);
    const std::string entry =
        home + "\\.local\\share\\applications\\wine\\Programs\\" + name + ".desktop";
    EXPECT_FALSE(FileExists(entry)) << "Wine's menu builder wrote " << entry;
    DeletePath(entry);
}

} // namespace
} // namespace testing_support
