// Every start writes WIN.INI [Extensions] qzr with the path of the program
// file that runs, quoted when the path holds a blank.
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

class ShellRegistration : public ::testing::Test {
protected:
    // Copies quenzar.exe to the folder, runs it there once and quits it.
    void RunCopyIn(const std::string& folder) {
        CreateDirectoryA(folder.c_str(), nullptr);
        const std::string copy = folder + "\\quenzar.exe";
        ASSERT_TRUE(CopyFileA(QuenzarPath().c_str(), copy.c_str(), FALSE));
        StartAndQuit(copy);
    }

    SavedWinIni m_winIni;
    SavedListFileType m_listFileType;
    SavedFile m_settings{SettingsFilePath()};
    TempDir m_dir;
};

TEST_F(ShellRegistration, EntryNamesTheRunningProgramQuotedWhenItHoldsABlank) {
    struct Case {
        const char* folder;
        bool quoted;
    } cases[] = {{"plain", false}, {"with blank", true}, {"plain-again", false}};
    // A stale entry of an earlier copy is replaced.
    WriteProfileStringA("Extensions", "qzr", "C:\\old\\quenzar.exe ^.qzr");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const std::string folder = m_dir.File(c.folder);
        RunCopyIn(folder);
        const std::string path = folder + "\\quenzar.exe";
        EXPECT_EQ((c.quoted ? "\"" + path + "\"" : path) + " ^.qzr", ListFileOpenerEntry());
    }
}

TEST_F(ShellRegistration, OtherExtensionsAreKept) {
    WriteProfileStringA("Extensions", "txt", "notepad.exe ^.txt");
    RunCopyIn(m_dir.File("copy"));
    char value[256] = "";
    GetProfileStringA("Extensions", "txt", "", value, sizeof value);
    EXPECT_STREQ("notepad.exe ^.txt", value);
    EXPECT_EQ(m_dir.File("copy") + "\\quenzar.exe ^.qzr", ListFileOpenerEntry());
}

} // namespace
} // namespace testing_support
