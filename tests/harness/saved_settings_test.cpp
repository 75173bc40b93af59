// What the fixtures put back whatever the outcome of a test: the list file
// type a start of the program registers, environment variables, and files
// a test leaves on a drive.
#include "support/environment_variable.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace testing_support {
namespace {

// A start of a copy of the program registers the type for that copy; once
// the copy is gone, the type is back as it was before, in both places.
TEST(SavedListFileType, PutsBackTheTypeAStartOfACopyOfTheProgramWrote) {
    // These three outlive the inner block and put back the machine's own state at the end, so they
    // must come before the first registry change.
    SavedFile settings{SettingsFilePath()};
    SavedWinIni winIni;
    SavedListFileType outer;
    // The length is that of the text without its null: "Earlier.Type" has 12 characters. With the
    // deletions below, the start state has one value to bring back and three keys that must be
    // absent again.
    RegSetValueA(HKEY_CLASSES_ROOT, ".qzr", REG_SZ, "Earlier.Type", 12);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, "Quenzar.LaunchList");
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Classes\\.qzr");
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Classes\\Quenzar.LaunchList");
    {
        // Declared before the folder, so it is destroyed after it: the copy is deleted first, then
        // the type is put back.
        SavedListFileType saved;
        TempDir dir;
        const std::string copy = dir.File("quenzar.exe");
        ASSERT_TRUE(CopyFileA(QuenzarPath().c_str(), copy.c_str(), FALSE));
        StartAndQuit(copy);
        // Checked while the guard is still active, to show that the start really changed the type;
        // otherwise the checks after the block would prove nothing.
        EXPECT_EQ(RegistryDefault(HKEY_CLASSES_ROOT, ".qzr"), "Quenzar.LaunchList");
        EXPECT_EQ(RegistryDefault(HKEY_CURRENT_USER,
                                  "Software\\Classes\\Quenzar.LaunchList\\shell\\open\\command"),
                  "\"" + copy + "\" \"%1\"");
    }
    EXPECT_EQ(RegistryDefault(HKEY_CLASSES_ROOT, ".qzr"), "Earlier.Type");
    EXPECT_EQ(RegistryDefault(HKEY_CLASSES_ROOT, "Quenzar.LaunchList"), "<none>");
    EXPECT_EQ(RegistryDefault(HKEY_CURRENT_USER, "Software\\Classes\\.qzr"), "<none>");
    EXPECT_EQ(RegistryDefault(HKEY_CURRENT_USER, "Software\\Classes\\Quenzar.LaunchList"),
              "<none>");
}

TEST(ScopedEnvironmentVariable, PutsBackTheEarlierValueOrItsAbsence) {
    const char kName[] = "QUENZAR_SCOPED_TEST";
    auto valueOf = [&kName]() -> std::string {
        char value[64] = "";
        // An empty value and a missing one both give length 0, and only the last error tells them
        // apart. It is cleared first so that an older error cannot make an empty value look unset.
        SetLastError(ERROR_SUCCESS);
        DWORD length = GetEnvironmentVariableA(kName, value, sizeof value);
        return length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND ? "<unset>"
                                                                       : std::string(value, length);
    };
    SetEnvironmentVariableA(kName, nullptr);
    {
        ScopedEnvironmentVariable set(kName, "first");
        EXPECT_EQ(valueOf(), "first");
        {
            // A null value removes the variable, unlike the empty string further down.
            ScopedEnvironmentVariable removed(kName, nullptr);
            EXPECT_EQ(valueOf(), "<unset>");
        }
        EXPECT_EQ(valueOf(), "first");
        {
            ScopedEnvironmentVariable empty(kName, "");
            EXPECT_EQ(valueOf(), "");
            {
                // Set over an empty value, so that the end of this block shows emptiness being
                // restored and not turned into absence.
                ScopedEnvironmentVariable other(kName, "other");
                EXPECT_EQ(valueOf(), "other");
            }
            EXPECT_EQ(valueOf(), "") << "an empty value is a value";
        }
        EXPECT_EQ(valueOf(), "first");
    }
    EXPECT_EQ(valueOf(), "<unset>");
}

TEST(ScopedPath, DeletesTheFileOrTheFolderWithAllItHolds) {
    TempDir dir;
    const std::string file = dir.File("filler.bin");
    const std::string folder = dir.File("Startup");
    {
        // Both guards are made before their paths exist; what counts is what is there when they
        // are destroyed. The folder gets a file inside because a folder that is not empty cannot
        // be removed in one plain call.
        ScopedPath scopedFile(file);
        ScopedPath scopedFolder(folder);
        WriteTestFile(file, "f");
        ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
        WriteTestFile(folder + "\\inside.lnk", "l");
    }
    // The outer folder still exists here, so it is the two guards that emptied it.
    EXPECT_TRUE(ListDirectory(dir.Path()).empty());
}

} // namespace
} // namespace testing_support
