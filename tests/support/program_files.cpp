#include "support/program_files.h"

#include "support/test_paths.h"

#include <windows.h>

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

std::string StoredSettingBytes(int state) {
    return "[PARAMETRES]\r\nQuit_after_Running=" + std::to_string(state) + "\r\n";
}

std::string StoredSetting() {
    char value[2048] = "";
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
