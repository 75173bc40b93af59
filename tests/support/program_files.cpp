/*
 * Builds the paths of the program and its settings files, and reads stored values back through the
 * Windows profile functions. SavedUserSettings guards the file that UserSettingsFilePath names for
 * as long as the object lives.
 */
#include "support/program_files.h"

#include "support/test_paths.h"

#include <windows.h>
#include <shlobj.h>

namespace testing_support {

std::string QuenzarPath() {
    return ProgramFile(QUENZAR_EXE_NAME);
}

std::string SettingsFilePath() {
    return WindowsFile("QNZAR.INI");
}

std::string WinIniPath() {
    return WindowsFile("win.ini");
}

std::string UserSettingsFolder() {
    char folder[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
    return std::string(folder) + "\\Quenzar";
}

std::string UserSettingsFilePath() {
    return UserSettingsFolder() + "\\QNZAR.INI";
}

SavedUserSettings::SavedUserSettings()
    : m_folderExisted(FileExists(UserSettingsFolder())),
      m_file(std::in_place, UserSettingsFilePath()) {}

SavedUserSettings::~SavedUserSettings() {
    // The saved file is finished with before the folder is deleted; in the other order its
    // destructor would work on a path whose folder is gone.
    m_file.reset();
    if (!m_folderExisted) {
        DeletePath(UserSettingsFolder());
    }
}

// State 1 gives the section line, then "Quit_after_Running=1", each ended by CR LF.
std::string StoredSettingBytes(int state) {
    return "[PARAMETRES]\r\nQuit_after_Running=" + std::to_string(state) + "\r\n";
}

std::string StoredSetting() {
    char value[2048] = "";
    // A missing file, section or key gives an empty string. The returned length leaves out the
    // terminating zero.
    DWORD length = GetPrivateProfileStringA("PARAMETRES", "Quit_after_Running", "", value,
                                            sizeof value, SettingsFilePath().c_str());
    return std::string(value, length);
}

std::string ListFileOpenerEntry() {
    char value[2048] = "";
    DWORD length = GetProfileStringA("Extensions", "qzr", "", value, sizeof value);
    return std::string(value, length);
}

} // namespace testing_support
