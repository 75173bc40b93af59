// A test that installs the release: it starts and ends with no install, no
// .qzr registration and the user's WIN.INI and QNZAR.INI as they were.
#pragma once

#include "package/installed_copy.h"
#include "support/process_driver.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override { ForgetEverything(); }
    void TearDown() override { ForgetEverything(); }

    static void ForgetEverything() {
        UninstallIfInstalled();
        for (const char* key :
             {"Software\\Classes\\.qzr", "Software\\Classes\\Quenzar.LaunchList"}) {
            RegDeleteTreeA(HKEY_CURRENT_USER, key);
        }
        for (const char* key : {".qzr", "Quenzar.LaunchList"}) {
            RegDeleteTreeA(HKEY_CLASSES_ROOT, key);
        }
    }

    // Installs silently, into the folder or, when it is empty, where the
    // installer chooses; the folder the installer recorded.
    static std::string Install(const std::string& folder = {}) {
        const std::string arguments = folder.empty() ? "/S" : "/S /D=" + folder;
        EXPECT_EQ(0u, RunSetup(arguments)) << arguments;
        const std::string used = RegString(HKEY_CURRENT_USER, kUninstallKey, "InstallLocation");
        if (!folder.empty()) {
            EXPECT_EQ(folder, used);
        }
        return used;
    }

    SavedWinIni m_winIni;
    SavedFile m_settings{SettingsFilePath()};
    TempDir m_dir;
};

// What the program and the installer write for a copy installed in the folder.
inline std::string InstalledExe(const std::string& folder) {
    return folder + "\\quenzar.exe";
}
inline ListTypeKeys ExpectedListTypeKeys(const std::string& folder) {
    const std::string exe = "\"" + InstalledExe(folder) + "\"";
    return {"Quenzar.LaunchList", "Quenzar! Launch List", exe + ",0", exe + " \"%1\"",
            exe + " /run \"%1\""};
}

inline bool operator==(const ListTypeKeys& a, const ListTypeKeys& b) {
    return a.type == b.type && a.name == b.name && a.icon == b.icon &&
           a.openCommand == b.openCommand && a.runCommand == b.runCommand;
}

inline std::ostream& operator<<(std::ostream& out, const ListTypeKeys& keys) {
    return out << "{.qzr=" << keys.type << ", type=" << keys.name << ", icon=" << keys.icon
               << ", open=" << keys.openCommand << ", run=" << keys.runCommand << "}";
}

// A folder with blanks and accented letters under the base folder.
inline std::string UnusualFolder(const std::string& base) {
    return base + "\\Programme für Café Ærger";
}

} // namespace testing_support
