// The program's own files in the Windows directory, and where the program is.
#pragma once

#include <string>

namespace testing_support {

// The full path of quenzar.exe beside the test programs.
std::string QuenzarPath();

// The settings file QNZAR.INI and WIN.INI in the Windows directory.
std::string SettingsFilePath();
std::string WinIniPath();

// The bytes a settings file holds after a quit that stored this state.
std::string StoredSettingBytes(int state);

// The value of Quit_after_Running in QNZAR.INI, read as a profile.
std::string StoredSetting();

// The WIN.INI [Extensions] "qzr" value, read with GetProfileString.
std::string ListFileOpenerEntry();

} // namespace testing_support
