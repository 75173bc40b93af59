// Keeps settings as the system keeps them and puts them back when the object
// goes: a registry key with all it holds, WIN.INI, whose [Extensions]
// section Wine, like Windows, keeps in the registry rather than in the file,
// and the list file type that every start of the program registers.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "support/test_paths.h"

namespace testing_support {

// Where WriteProfileStringA("Extensions", ...) lands, under HKEY_CURRENT_USER.
extern const char kExtensionsKey[];

// A registry key as it is now, its values (names, types, data) and its
// subkeys, put back exactly when the object goes: what was added since is
// removed, what was changed or removed is written again, and a key that was
// missing goes.
class SavedRegistryKey {
public:
    SavedRegistryKey(HKEY hRoot, std::string key);
    ~SavedRegistryKey();
    SavedRegistryKey(const SavedRegistryKey&) = delete;
    SavedRegistryKey& operator=(const SavedRegistryKey&) = delete;

    struct Node;

private:
    HKEY m_hRoot;
    std::string m_key;
    std::unique_ptr<Node> m_saved; // null: the key was missing
};

// The default value of the key as text, or "<none>" when the key is missing.
std::string RegistryDefault(HKEY hRoot, const std::string& key);

// WIN.INI, file and [Extensions] values, put back when the object goes.
class SavedWinIni {
public:
    SavedWinIni();

private:
    SavedFile m_file;
    SavedRegistryKey m_extensions;
};

// The .qzr file type as every start of the program writes it, the extension
// and the type with its commands, for the user and through
// HKEY_CLASSES_ROOT: put back when the object goes, so that no test leaves
// it naming a copy of the program that is gone.
class SavedListFileType {
public:
    SavedListFileType();

private:
    SavedRegistryKey m_keys[4];
};

} // namespace testing_support
