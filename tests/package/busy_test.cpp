// While the installed program runs, neither the installer nor the
// uninstaller changes anything: a silent run answers the "close it" question
// with Cancel and ends with an error.
#include "package/installer_fixture.h"
#include "support/process_driver.h"

namespace testing_support {
namespace {

class WhileRunning : public InstallerTest {
protected:
    // Everything an install puts in place, as one text to compare.
    static std::string Traces(const std::string& folder) {
        std::string traces;
        for (const std::string& name : ListDirectory(folder)) {
            traces += name + "|";
        }
        const ListTypeKeys keys = ReadListTypeKeys(HKEY_CURRENT_USER, "Software\\Classes\\");
        traces += keys.type + "|" + keys.openCommand + "|" + ShortcutTarget() + "|";
        for (const char* name : {"DisplayVersion", "InstallLocation", "UninstallString"}) {
            traces += RegString(HKEY_CURRENT_USER, kUninstallKey, name) + "|";
        }
        return traces;
    }
};

TEST_F(WhileRunning, InstallAndUninstallChangeNothing) {
    const std::string folder = Install();
    // An older release's entry, which a refused upgrade must keep.
    RegSetKeyValueA(HKEY_CURRENT_USER, kUninstallKey, "DisplayVersion", REG_SZ, "0.9", 4);
    const std::string before = Traces(folder);
    ASSERT_NE(std::string::npos, before.find("0.9"));

    ProcessDriver program;
    ASSERT_TRUE(program.Start(InstalledExe(folder)));
    ASSERT_NE(nullptr, program.WaitForWindow());
    EXPECT_NE(0u, RunSetup("/S"));
    EXPECT_EQ(before, Traces(folder));
    RunUninstaller(folder);
    EXPECT_EQ(before, Traces(folder));
    EXPECT_TRUE(program.Running());

    program.Close();
    DWORD exitCode = 1;
    ASSERT_TRUE(program.WaitForExit(exitCode));
    EXPECT_EQ(0u, RunUninstaller(folder));
    EXPECT_FALSE(FileExists(folder));
    EXPECT_EQ(0, UninstallEntryCount());
}

} // namespace
} // namespace testing_support
