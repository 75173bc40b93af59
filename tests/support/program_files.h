// The program's own files in the Windows directory, and where the program is.
#pragma once

#include <optional>
#include <string>

#include "support/test_paths.h"

namespace testing_support {

// The full path of quenzar.exe beside the test programs.
std::string QuenzarPath();

// The settings file QNZAR.INI and WIN.INI in the Windows directory.
std::string SettingsFilePath();
std::string WinIniPath();

// The user's own settings folder, "Quenzar" in the roaming application data
// folder as the shell names it, and QNZAR.INI in it: where the setting is
// kept when the Windows directory's file cannot be written.
std::string UserSettingsFolder();
std::string UserSettingsFilePath();

// Keeps the user's own settings file as it is now and puts it back when the
// object goes; the folder goes too when it was not there before.
class SavedUserSettings {
public:
    SavedUserSettings();
    ~SavedUserSettings();
    SavedUserSettings(const SavedUserSettings&) = delete;
    SavedUserSettings& operator=(const SavedUserSettings&) = delete;

private:
    bool m_folderExisted = false;
    std::optional<SavedFile> m_file;
};

// The bytes a settings file holds after a quit that stored this state.
std::string StoredSettingBytes(int state);

// The value of Quit_after_Running in QNZAR.INI, read as a profile.
std::string StoredSetting();

// The WIN.INI [Extensions] "qzr" value, read with GetProfileString.
std::string ListFileOpenerEntry();

} // namespace testing_support
