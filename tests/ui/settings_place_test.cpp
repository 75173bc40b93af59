// Where the quit-after-run setting is read and kept: QNZAR.INI in the Windows
// directory while the program can write there; else QNZAR.INI in the user's
// own "Quenzar" folder, which, once it exists, is read first and kept up to
// date. Never a box about either.
#include <gtest/gtest.h>

#include <string>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/environment_variable.h"
#include "support/program_files.h"
#include "support/test_paths.h"
#include "support/ui_app.h"

using namespace testing_support;

namespace {

// What a settings file is before a start, and after its quit. A folder in
// place of a file stops every writer, root too.
enum class Place { Absent, Zero, One, Two, NoKey, Folder };

const char* PlaceName(Place place) {
    switch (place) {
    case Place::Absent:
        return "absent";
    case Place::Zero:
        return "0";
    case Place::One:
        return "1";
    case Place::Two:
        return "2";
    case Place::NoKey:
        return "no key";
    case Place::Folder:
        break;
    }
    return "a folder";
}

void Make(const std::string& path, Place place) {
    DeletePath(path);
    switch (place) {
    case Place::Absent:
        return;
    case Place::Zero:
    case Place::One:
    case Place::Two:
        WriteTestFile(path, StoredSettingBytes(place == Place::Zero  ? 0
                                               : place == Place::One ? 1
                                                                     : 2));
        return;
    case Place::NoKey:
        WriteTestFile(path, "");
        return;
    case Place::Folder:
        ASSERT_TRUE(CreateDirectoryA(path.c_str(), nullptr)) << path;
        return;
    }
}

// What the file is now, described as the rows expect it.
std::string Describe(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return "absent";
    }
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return "a folder";
    }
    const std::string bytes = ReadExistingFile(path);
    for (int state : {0, 1, 2}) {
        if (bytes == StoredSettingBytes(state)) {
            return std::to_string(state);
        }
    }
    return bytes.empty() ? "no key" : "bytes " + Hex(bytes);
}

int CheckState(const CLauncherDlg& dlg) {
    return static_cast<int>(dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_GETCHECK));
}

class SettingsPlace : public ::testing::Test {
protected:
    SavedFile m_settings{SettingsFilePath()};
    SavedUserSettings m_userSettings;
    BoxResponder m_responder;
};

// Each row starts a dialog, reads the check box, flips it and quits; the
// files then show where the flipped state went.
TEST_F(SettingsPlace, ReadFirstFromTheUsersFileOnceItExistsAndWrittenWhereItCan) {
    struct Row {
        const char* pszName;
        Place shared; // QNZAR.INI in the Windows directory
        Place user;   // QNZAR.INI in the user's own folder
        int nRead;
        const char* pszSharedAfter;
        const char* pszUserAfter;
    };
    const Row kRows[] = {
        {"first start", Place::Absent, Place::Absent, 0, "1", "absent"},
        {"Windows directory file, writable", Place::One, Place::Absent, 1, "0", "absent"},
        {"Windows directory file cannot be written", Place::Folder, Place::Absent, 0, "a folder",
         "1"},
        {"user's file read when the other cannot be written", Place::Folder, Place::One, 1,
         "a folder", "0"},
        {"user's file read first, both kept", Place::Two, Place::Zero, 0, "1", "1"},
        {"user's file alone", Place::Absent, Place::One, 1, "0", "0"},
        {"user's file without the key", Place::One, Place::NoKey, 1, "0", "0"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.pszName) + ": Windows directory " + PlaceName(row.shared) +
                     ", user's file " + PlaceName(row.user));
        Make(SettingsFilePath(), row.shared);
        DeletePath(UserSettingsFolder());
        if (row.user != Place::Absent) {
            ASSERT_TRUE(CreateDirectoryA(UserSettingsFolder().c_str(), nullptr));
            Make(UserSettingsFilePath(), row.user);
        }
        CLauncherDlg dlg(TestApp());
        EXPECT_EQ(CheckState(dlg), row.nRead);
        dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_SETCHECK, row.nRead == 0 ? 1 : 0);
        m_responder.RunCommand(dlg.m_hWnd, IDCANCEL);
        EXPECT_EQ(PostedQuit(), 0);
        EXPECT_EQ(Describe(SettingsFilePath()), row.pszSharedAfter);
        EXPECT_EQ(Describe(UserSettingsFilePath()), row.pszUserAfter);
        ::DestroyWindow(dlg.m_hWnd);
    }
    EXPECT_TRUE(m_responder.Done()) << "a box was shown";
}

// The user's folder is found also without the session's APPDATA variable,
// or with one that names no full path.
TEST_F(SettingsPlace, UsersFolderFoundWithoutTheEnvironmentVariable) {
    for (const char* pszAppData : {static_cast<const char*>(nullptr), "", "relative\\folder"}) {
        SCOPED_TRACE(pszAppData == nullptr ? "no APPDATA"
                                           : "APPDATA \"" + std::string(pszAppData) + "\"");
        Make(SettingsFilePath(), Place::Folder);
        DeletePath(UserSettingsFolder());
        ScopedEnvironmentVariable appData("APPDATA", pszAppData);
        {
            CLauncherDlg dlg(TestApp());
            EXPECT_EQ(CheckState(dlg), 0);
            dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_SETCHECK, 1);
            m_responder.RunCommand(dlg.m_hWnd, IDCANCEL);
            ::DestroyWindow(dlg.m_hWnd);
        }
        EXPECT_EQ(Describe(UserSettingsFilePath()), "1");
        CLauncherDlg dlg(TestApp());
        EXPECT_EQ(CheckState(dlg), 1);
        ::DestroyWindow(dlg.m_hWnd);
    }
    EXPECT_TRUE(m_responder.Done()) << "a box was shown";
}

// Neither file can be written: nothing is kept, nothing is said, Quit quits.
TEST_F(SettingsPlace, NeitherPlaceWritableQuitsWithoutABox) {
    Make(SettingsFilePath(), Place::Folder);
    DeletePath(UserSettingsFolder());
    // A file in place of the user's folder: the folder cannot be made.
    WriteTestFile(UserSettingsFolder(), "");
    CLauncherDlg dlg(TestApp());
    EXPECT_EQ(CheckState(dlg), 0);
    dlg.GetDlgItem(IDC_QUITAFTERRUN).SendMessage(BM_SETCHECK, 1);
    m_responder.RunCommand(dlg.m_hWnd, IDCANCEL);
    EXPECT_EQ(PostedQuit(), 0);
    EXPECT_EQ(Describe(SettingsFilePath()), "a folder");
    EXPECT_EQ(Describe(UserSettingsFolder()), "no key"); // still the empty file
    ::DestroyWindow(dlg.m_hWnd);
    EXPECT_TRUE(m_responder.Done()) << "a box was shown";
}

} // namespace
