// A second install over the first upgrades it in place, a second install into
// another folder is not undone by the first one's uninstaller, and the
// uninstaller keeps a launch log the program wrote beside itself, and so its folder.
#include "package/installer_fixture.h"

#include <algorithm>

namespace testing_support {
namespace {

using Upgrade = InstallerTest;

TEST_F(Upgrade, SecondInstallUsesTheSameFolderAndOneEntry) {
    const std::string folder = Install(UnusualFolder(m_dir.Path()));
    // A help picture an earlier release had and this one has not.
    WriteTestFile(folder + "\\Quenzar_Help_earlier.png", "\x89PNG");
    // A plain second install finds the first one's folder.
    ASSERT_EQ(folder, Install());
    std::vector<std::string> expected = InstalledFileNames(), found = ListDirectory(folder);
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(expected, found) << "the earlier release's picture is left";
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

// Installed again into another folder, the second copy owns the shortcut,
// the entry and the file type: the first copy's uninstaller leaves them to it.
TEST_F(Upgrade, UninstallingAnEarlierFolderLeavesTheLaterInstallWhole) {
    const std::string first = Install(m_dir.File("first"));
    const std::string second = Install(UnusualFolder(m_dir.Path()));
    ASSERT_NE(first, second);
    ASSERT_EQ(InstalledExe(second), ShortcutTarget());

    EXPECT_EQ(0u, RunUninstaller(first));
    EXPECT_FALSE(FileExists(InstalledExe(first)));
    EXPECT_TRUE(FileExists(InstalledExe(second)));
    EXPECT_EQ(InstalledExe(second), ShortcutTarget());
    EXPECT_EQ(1, UninstallEntryCount());
    EXPECT_EQ(second, RegString(HKEY_CURRENT_USER, kUninstallKey, "InstallLocation"));
    EXPECT_EQ(ExpectedListTypeKeys(second),
              ReadListTypeKeys(HKEY_CURRENT_USER, "Software\\Classes\\"));

    EXPECT_EQ(0u, RunUninstaller(second));
    EXPECT_FALSE(FileExists(ShortcutPath()));
    EXPECT_EQ(0, UninstallEntryCount());
}

} // namespace
} // namespace testing_support
