// A second install over the first upgrades it in place, and the uninstaller
// keeps a launch log the program wrote beside itself, and so its folder.
#include "package/installer_fixture.h"

namespace testing_support {
namespace {

using Upgrade = InstallerTest;

TEST_F(Upgrade, SecondInstallUsesTheSameFolderAndOneEntry) {
    const std::string folder = Install(UnusualFolder(m_dir.Path()));
    // A plain second install finds the first one's folder.
    ASSERT_EQ(folder, Install());
    EXPECT_FALSE(FileExists(DefaultInstallFolder()));
    EXPECT_EQ(1, UninstallEntryCount());
    EXPECT_EQ(folder, RegString(HKEY_CURRENT_USER, kUninstallKey, "InstallLocation"));
    EXPECT_EQ(InstalledExe(folder), ShortcutTarget());
    EXPECT_EQ(ExpectedListTypeKeys(folder),
              ReadListTypeKeys(HKEY_CURRENT_USER, "Software\\Classes\\"));
    EXPECT_TRUE(ReadExistingFile(InstalledExe(folder)) ==
                ReadExistingFile(StagedFile("quenzar.exe")));
}

TEST_F(Upgrade, UninstallKeepsTheLaunchLogAndItsFolder) {
    const std::string folder = Install();
    const std::string log = folder + "\\QNZAR_10.LOG";
    const std::string logBytes =
        "Launching : notepad.exe, Return value is : 42 (OK if above 32)\r\n\r\n";
    WriteTestFile(log, logBytes);
    EXPECT_EQ(0u, RunUninstaller(folder));
    EXPECT_EQ(std::vector<std::string>{"QNZAR_10.LOG"}, ListDirectory(folder));
    EXPECT_EQ(logBytes, ReadExistingFile(log));
    EXPECT_EQ(0, UninstallEntryCount());
    EXPECT_FALSE(FileExists(ShortcutPath()));
    DeletePath(folder);
}

} // namespace
} // namespace testing_support
