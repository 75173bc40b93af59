// What Run's document tests set up on the machine: a file type and a link
// scheme registered where the shell looks for openers, a WIN.INI
// [Extensions] opener, and a shortcut made as Explorer makes one. Each
// setting is undone when its object goes, so no test leaves an association
// behind for the next.
#pragma once

#include <windows.h>

#include <string>

#include "support/saved_win_ini.h"

namespace testing_support {

// Files ending in the extension (".qzt") open with the command (its "%1"
// is the file), registered through HKEY_CLASSES_ROOT: Wine's shell reads
// openers there and not under HKEY_CURRENT_USER\Software\Classes.
class RegisteredType {
public:
    RegisteredType(std::string extension, const std::string& openCommand);
    ~RegisteredType();
    RegisteredType(const RegisteredType&) = delete;
    RegisteredType& operator=(const RegisteredType&) = delete;

private:
    std::string m_extension;
    std::string m_typeName;
    SavedRegistryKey m_savedExtension;
    SavedRegistryKey m_savedType;
};

// Links of the scheme ("qztest", for qztest://inbox) open with the command
// (its "%1" is the link), registered as a URL protocol through
// HKEY_CLASSES_ROOT as a program that handles links registers it.
class RegisteredScheme {
public:
    RegisteredScheme(std::string scheme, const std::string& openCommand);
    ~RegisteredScheme();
    RegisteredScheme(const RegisteredScheme&) = delete;
    RegisteredScheme& operator=(const RegisteredScheme&) = delete;

private:
    SavedRegistryKey m_saved;
};

// WIN.INI [Extensions] names this opener for the key while the object lives;
// the key's earlier value, or its absence, comes back afterwards.
class WinIniOpener {
public:
    WinIniOpener(std::string key, const std::string& value);
    ~WinIniOpener();
    WinIniOpener(const WinIniOpener&) = delete;
    WinIniOpener& operator=(const WinIniOpener&) = delete;

private:
    std::string m_key;
    bool m_hadValue = false;
    std::string m_oldValue;
};

// Saves a shortcut at path (a .lnk file) to the target program, with these
// arguments, working folder and show state; false when it cannot.
bool MakeShortcut(const std::string& path, const std::string& target, const std::string& arguments,
                  const std::string& folder, int showCommand = SW_SHOWNORMAL);

} // namespace testing_support
