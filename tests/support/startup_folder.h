// The user's Startup folder as the tests see it: its shortcuts, every field
// of one read back (the show command from the file's own bytes, which Wine's
// shell does not give back), and a folder left as the test found it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// The Startup folder as the system names it (FOLDERID_Startup), "" when none.
std::string StartupFolderPath();

// The file names of the shortcuts (*.lnk) in the Startup folder, sorted.
std::vector<std::string> StartupShortcutNames();

// A shortcut file's fields as the shell reads them, and its show command as
// the file holds it (the field at offset 0x3C).
struct ShortcutFields {
    std::string target;
    std::string arguments;
    std::string folder;
    std::string description;
    std::string iconFile;
    int iconIndex = -1;
    int showInFile = -1;
};
bool ReadShortcut(const std::string& path, ShortcutFields& fields);

// Takes every shortcut out of the Startup folder now and when the object
// goes, and points the folder back at its own place if a test moved it.
class ClearedStartupFolder {
public:
    ClearedStartupFolder();
    ~ClearedStartupFolder();
    ClearedStartupFolder(const ClearedStartupFolder&) = delete;
    ClearedStartupFolder& operator=(const ClearedStartupFolder&) = delete;

    // Points the user's Startup folder at another folder
    // (HKCU\...\Explorer\User Shell Folders, Startup) until the object goes.
    void MoveTo(const std::string& folder);

private:
    static void Clear();
    bool m_moved = false;
    std::string m_saved;
};

} // namespace testing_support
