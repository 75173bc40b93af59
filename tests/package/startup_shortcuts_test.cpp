// The uninstaller and the Startup folder: a sign-in shortcut made by the
// installed program, or one to it whose arguments were edited, goes with the
// uninstall (else every sign-in would bring up a box that its program cannot
// be found); an upgrade in place keeps them; shortcuts to anything else,
// another copy of the program among them, stay.
#include "package/installer_fixture.h"
#include "support/document_types.h"
#include "support/startup_folder.h"

namespace testing_support {
namespace {

using Names = std::vector<std::string>;

class StartupShortcuts : public InstallerTest {
protected:
    // Runs the installed program with /startup and the list; its exit code.
    static DWORD MakeStartupShortcut(const std::string& exe, const std::string& list) {
        ProcessDriver program;
        EXPECT_TRUE(program.Start(exe, "/startup \"" + list + "\""));
        DWORD exitCode = 259;
        EXPECT_TRUE(program.WaitForExit(exitCode));
        return exitCode;
    }

    ClearedStartupFolder m_startup;
};

TEST_F(StartupShortcuts, UninstallTakesAwayTheProgramsShortcutsAndAnUpgradeKeepsThem) {
    const std::string folder = Install(UnusualFolder(m_dir.Path()));
    const std::string exe = InstalledExe(folder);
    const std::string work = m_dir.File("work.qzr");
    const std::string home = m_dir.File("home list.qzr");
    WriteTestFile(work, "c:\\windows\\notepad.exe\n");
    WriteTestFile(home, "c:\\windows\\notepad.exe\n");
    ASSERT_EQ(0u, MakeStartupShortcut(exe, work));
    ASSERT_EQ(0u, MakeStartupShortcut(exe, home));
    // The user's own: one to another copy of the program, one to another program.
    const std::string startup = StartupFolderPath();
    ASSERT_TRUE(MakeShortcut(startup + "\\other copy.lnk", QuenzarPath(), "/run \"" + work + "\"",
                             m_dir.Path()));
    ASSERT_TRUE(MakeShortcut(startup + "\\editor.lnk", "c:\\windows\\notepad.exe", "", ""));
    ASSERT_TRUE(MakeShortcut(startup + "\\edited.lnk", exe, "/run /pause 2 \"" + home + "\"",
                             m_dir.Path()));
    const Names all = {"edited.lnk", "editor.lnk", "home list - Quenzar!.lnk", "other copy.lnk",
                       "work - Quenzar!.lnk"};
    ASSERT_EQ(all, StartupShortcutNames());

    ASSERT_EQ(folder, Install());
    EXPECT_EQ(all, StartupShortcutNames());

    EXPECT_EQ(0u, RunUninstaller(folder));
    EXPECT_EQ((Names{"editor.lnk", "other copy.lnk"}), StartupShortcutNames());
    EXPECT_FALSE(FileExists(folder));
}

} // namespace
} // namespace testing_support
