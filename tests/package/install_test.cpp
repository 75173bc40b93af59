// A silent install puts the release's files, its shortcut, the per-user .qzr
// registration and its installed-programs entry in place; the installed
// program starts and registers itself; a silent uninstall takes all of that
// away again and keeps the user's list file and QNZAR.INI.
#include "package/installer_fixture.h"
#include "quenzar_version.h"

#include <algorithm>

namespace testing_support {
namespace {

// The version resource of the program file: the fixed version and the
// FileVersion text.
struct VersionResource {
    // Major in the high word, minor in the low word: 1.4 reads as 0x00010004.
    DWORD versionMS = 0;
    // Patch in the high word, 0 in the low word: patch 2 reads as 0x00020000.
    DWORD versionLS = 0;
    std::string fileVersion;
};

// Whatever cannot be read keeps its default, zeros or an empty text, and the caller's comparison
// is left to report it.
VersionResource ReadVersionResource(const std::string& path) {
    VersionResource result;
    DWORD ignored = 0;
    // The string serves as a byte buffer. Size 0 means there is no version resource, and the test
    // for empty must come first because &data[0] is passed on.
    std::string data(GetFileVersionInfoSizeA(path.c_str(), &ignored), '\0');
    if (data.empty() ||
        !GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(data.size()), &data[0])) {
        return result;
    }
    // Will point into data, so it is not freed and must not outlive data.
    void* value = nullptr;
    UINT length = 0;
    if (VerQueryValueA(data.data(), "\\", &value, &length) && length >= sizeof(VS_FIXEDFILEINFO)) {
        const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
        result.versionMS = fixed->dwFileVersionMS;
        result.versionLS = fixed->dwFileVersionLS;
    }
    // The text is looked up in one language and code page block only. Strings stored under another
    // block leave fileVersion empty.
    if (VerQueryValueA(data.data(), "\\StringFileInfo\\040904E4\\FileVersion", &value, &length)) {
        result.fileVersion = static_cast<const char*>(value);
    }
    return result;
}

// A missing value reads as 0, which is set before the call.
DWORD RegDword(HKEY root, const std::string& key, const std::string& name) {
    DWORD value = 0;
    DWORD size = sizeof value;
    RegGetValueA(root, key.c_str(), name.c_str(), RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

// Takes a copy, so the caller's order stays. Duplicates are kept, so comparing two sorted lists
// also compares how often a name occurs.
std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

class SilentInstall : public InstallerTest {
protected:
    // Must run before the program's first start: the .qzr keys seen here are then the installer's
    // work, not the program's own.
    static void ExpectInstalledIn(const std::string& folder) {
        // Compares whole sets, so a surplus file in the folder fails as a missing one does.
        EXPECT_EQ(Sorted(InstalledFileNames()), Sorted(ListDirectory(folder)));
        // The two uninstaller programs are not in this list: they get the name check above and
        // count in the size below, but their bytes are not compared.
        std::vector<std::string> staged = {"quenzar.exe", "QNZAR_10.HLP", "Quenzar_Help.html",
                                           "README.txt"};
        for (const std::string& picture : StagedHelpPictures()) {
            staged.push_back(picture);
        }
        for (const std::string& name : staged) {
            // EXPECT_TRUE on the comparison keeps a failure from printing two whole binary files.
            EXPECT_TRUE(ReadExistingFile(folder + "\\" + name) ==
                        ReadExistingFile(StagedFile(name)))
                << name << " is not the staged file byte for byte";
        }
        const std::string exe = InstalledExe(folder);
        EXPECT_EQ(exe, ShortcutTarget());
        EXPECT_EQ(ExpectedListTypeKeys(folder),
                  ReadListTypeKeys(HKEY_CURRENT_USER, "Software\\Classes\\"));

        // Counts by display name, so it also sees an entry under another key, which the reads
        // below would miss.
        EXPECT_EQ(1, UninstallEntryCount());
        const std::string key = kUninstallKey;
        EXPECT_EQ("Quenzar!", RegString(HKEY_CURRENT_USER, key, "DisplayName"));
        EXPECT_EQ(QUENZAR_RELEASE, RegString(HKEY_CURRENT_USER, key, "DisplayVersion"));
        EXPECT_EQ("The Quenzar! project", RegString(HKEY_CURRENT_USER, key, "Publisher"));
        EXPECT_EQ("\"" + exe + "\",0", RegString(HKEY_CURRENT_USER, key, "DisplayIcon"));
        EXPECT_EQ(folder, RegString(HKEY_CURRENT_USER, key, "InstallLocation"));
        const std::string uninstaller = "\"" + folder + "\\uninstall.exe\"";
        EXPECT_EQ(uninstaller, RegString(HKEY_CURRENT_USER, key, "UninstallString"));
        EXPECT_EQ(uninstaller + " /S", RegString(HKEY_CURRENT_USER, key, "QuietUninstallString"));
        // The folder's size in KB, each file rounded either way.
        size_t bytes = 0;
        for (const std::string& name : InstalledFileNames()) {
            bytes += ReadExistingFile(folder + "\\" + name).size();
        }
        const size_t sizeKb = RegDword(HKEY_CURRENT_USER, key, "EstimatedSize");
        // Rounding moves each file by less than 1 KB, so one KB per file is allowed. Files of 1500
        // and 100 bytes are 1.56 KB together but 2 + 1 = 3 when each is rounded up: 1.44 apart,
        // within 2.
        EXPECT_NEAR(static_cast<double>(bytes) / 1024, static_cast<double>(sizeKb),
                    static_cast<double>(InstalledFileNames().size()));

        VersionResource version = ReadVersionResource(exe);
        // MAKELONG takes the low word first, hence minor before major.
        EXPECT_EQ(static_cast<DWORD>(MAKELONG(QUENZAR_VERSION_MINOR, QUENZAR_VERSION_MAJOR)),
                  version.versionMS);
        EXPECT_EQ(static_cast<DWORD>(MAKELONG(0, QUENZAR_VERSION_PATCH)), version.versionLS);
        EXPECT_EQ(QUENZAR_VERSION_TEXT, version.fileVersion);
    }

    // Starts the installed program the way its shortcut does and quits it.
    static void RunOnce(const std::string& folder) {
        // Starting what the shortcut names, not the known path, also shows that the shortcut leads
        // to a program that runs.
        StartAndQuit(ShortcutTarget());
        const std::string exe = InstalledExe(folder);
        const bool blank = exe.find(' ') != std::string::npos;
        // The path is quoted only when it holds a blank: c:\apps\quenzar.exe ^.qzr, but "c:\my
        // apps\quenzar.exe" ^.qzr. The outer parentheses make the suffix follow both forms.
        EXPECT_EQ((blank ? "\"" + exe + "\"" : exe) + " ^.qzr", ListFileOpenerEntry());
    }

    static void ExpectNothingLeftOf(const std::string& folder) {
        EXPECT_FALSE(FileExists(folder));
        EXPECT_FALSE(FileExists(ShortcutPath()));
        EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, kUninstallKey));
        EXPECT_EQ(0, UninstallEntryCount());
        for (const char* key :
             {"Software\\Classes\\.qzr", "Software\\Classes\\Quenzar.LaunchList"}) {
            EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, key)) << key;
        }
        // HKEY_CLASSES_ROOT merges the user's and the machine's classes, so this also catches a
        // key left outside HKEY_CURRENT_USER.
        for (const char* key : {".qzr", "Quenzar.LaunchList"}) {
            EXPECT_FALSE(RegKeyExists(HKEY_CLASSES_ROOT, key)) << key;
        }
        // This entry was seen after the program's start in RunOnce, so the uninstaller has to undo
        // what the program wrote too.
        EXPECT_EQ("", ListFileOpenerEntry());
    }
};

TEST_F(SilentInstall, SilentInstallThenUninstallLeavesOnlyTheUsersFiles) {
    struct Case {
        const char* label;
        std::string folder; // empty: where a plain install goes
    } cases[] = {{"the user's programs folder", ""},
                 {"a folder with blanks and accented letters", UnusualFolder(m_dir.Path())}};
    const std::string listFile = m_dir.File("my list.qzr");
    WriteTestFile(listFile, "c:\\windows\\notepad.exe\n");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, the file left by the previous case would satisfy the check that this
        // case's start wrote one.
        DeletePath(SettingsFilePath());
        const std::string folder = Install(c.folder);
        if (c.folder.empty()) {
            EXPECT_EQ(DefaultInstallFolder(), folder);
        }
        ExpectInstalledIn(folder);
        RunOnce(folder);
        // Stops the test here, since the comparison after the uninstall needs this file.
        ASSERT_TRUE(FileExists(SettingsFilePath()));

        EXPECT_EQ(0u, RunUninstaller(folder));
        ExpectNothingLeftOf(folder);
        EXPECT_EQ("c:\\windows\\notepad.exe\n", ReadExistingFile(listFile));
        EXPECT_EQ(StoredSettingBytes(0), ReadExistingFile(SettingsFilePath()));
    }
}

// A script that uninstalls, then installs again, waits for the uninstaller
// alone: when it returns, the removal is done, for the command a user types
// and for the quiet command the installed-programs entry offers.
TEST_F(SilentInstall, TheUninstallerReturnsOnlyWhenTheRemovalIsDone) {
    for (const bool bRegistered : {false, true}) {
        SCOPED_TRACE(bRegistered ? "QuietUninstallString" : "uninstall.exe /S");
        const std::string folder = Install(UnusualFolder(m_dir.Path()));
        ExpectInstalledIn(folder);
        RunOnce(folder);
        // The quiet command must be read before it runs, because the uninstall removes the key
        // that holds it.
        const std::string command =
            bRegistered ? RegString(HKEY_CURRENT_USER, kUninstallKey, "QuietUninstallString")
                        : "\"" + folder + "\\uninstall.exe\" /S";
        // STILL_ACTIVE is 259, so a process that has not ended cannot pass for exit code 0.
        DWORD exitCode = STILL_ACTIVE;
        // RunUninstaller would not do here: it waits for every process in its job and would hide
        // an uninstaller that returns early.
        ASSERT_TRUE(StartCommandLine(command, 60000, &exitCode)) << command;
        EXPECT_EQ(0u, exitCode) << "not ended, or failed";
        // Looks at once, with no retry, so anything still being removed fails.
        ExpectNothingLeftOf(folder);
    }
}

} // namespace
} // namespace testing_support
