// The release's installer and what it leaves on the machine: where the
// installed program, its shortcut and its registration are, and how to run
// the installer and the uninstaller as a user's script does (silently, and
// waiting for every process they start).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace testing_support {

// The installer and the staged files it was made from, in the build.
std::string SetupPath();
std::string StagedFile(const std::string& name);

// The help page's pictures among the staged files.
std::vector<std::string> StagedHelpPictures();

// The files the installer puts in the install folder, the help page's
// pictures among them.
std::vector<std::string> InstalledFileNames();

// The user's local programs folder\Quenzar, where a plain install goes.
std::string DefaultInstallFolder();

// The Start menu shortcut "Quenzar!.lnk" of the current user, and the
// program it starts ("" when it cannot be read).
std::string ShortcutPath();
std::string ShortcutTarget();

// The per-user installed-programs entry of the program.
extern const char* const kUninstallKey;
// The number of per-user installed-programs entries named "Quenzar!".
int UninstallEntryCount();

// Registry values as text; false when the key or value is missing.
bool ReadRegString(HKEY root, const std::string& key, const std::string& name, std::string& value);
// The value, or "" when it is missing.
std::string RegString(HKEY root, const std::string& key, const std::string& name = "");
bool RegKeyExists(HKEY root, const std::string& key);

// The registration of .qzr under a root: "Software\Classes\" for HKCU, "" for
// HKEY_CLASSES_ROOT.
struct ListTypeKeys {
    std::string type;        // .qzr (default)
    std::string name;        // Quenzar.LaunchList (default)
    std::string icon;        // DefaultIcon (default)
    std::string openCommand; // shell\open\command (default)
    std::string runCommand;  // shell\run\command (default)
};
ListTypeKeys ReadListTypeKeys(HKEY root, const std::string& prefix);

// Runs a command line and waits until it and every process it started have
// ended; false when that takes longer than a minute. exitCode is the first
// process's.
bool RunAndWaitForAll(const std::string& commandLine, DWORD& exitCode);

// The installer with these arguments ("/S", "/S /D=folder"); its exit code.
DWORD RunSetup(const std::string& arguments);
// The uninstaller of the installed folder, silently; its exit code.
DWORD RunUninstaller(const std::string& folder);

// Removes an install left by a failed test, so the next starts clean.
void UninstallIfInstalled();

} // namespace testing_support
