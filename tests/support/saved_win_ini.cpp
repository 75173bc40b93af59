/*
 * Takes a copy of registry keys in memory and writes it back when the saving object ends. ReadNode
 * and WriteNode walk a key recursively and mirror each other through Node, a tree of raw values
 * and named subkeys. SavedRegistryKey reads in its constructor and restores in its destructor; the
 * classes at the end name the keys to keep. Entries that cannot be read or created are passed over
 * without a report.
 */
#include "support/saved_win_ini.h"

#include "support/program_files.h"

#include <utility>

namespace testing_support {

const char kExtensionsKey[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\Extensions";

struct SavedRegistryKey::Node {
    struct Value {
        std::string name;
        DWORD type = REG_NONE;
        std::string data;
    };
    std::vector<Value> values;
    std::vector<std::pair<std::string, Node>> subkeys;
};

namespace {

using Node = SavedRegistryKey::Node;

// The key's values and subkeys, read whole.
Node ReadNode(HKEY hKey) {
    Node node;
    for (DWORD index = 0;; ++index) {
        char name[16384];
        // Reset for each value, because the call replaces the buffer's size with the length of the
        // name it found.
        DWORD nameLength = sizeof name;
        DWORD type = REG_NONE;
        DWORD size = 0;
        // Asks for the name, type and data size alone; the data is fetched below into a string of
        // that size.
        if (RegEnumValueA(hKey, index, name, &nameLength, nullptr, &type, nullptr, &size) !=
            ERROR_SUCCESS) {
            break;
        }
        Node::Value value{std::string(name, nameLength), type, std::string(size, '\0')};
        if (RegQueryValueExA(hKey, value.name.c_str(), nullptr, &value.type,
                             reinterpret_cast<BYTE*>(value.data.data()), &size) == ERROR_SUCCESS) {
            value.data.resize(size);
            node.values.push_back(std::move(value));
        }
    }
    for (DWORD index = 0;; ++index) {
        // Room for the longest key name, 255 characters, and its NUL.
        char name[256];
        DWORD nameLength = sizeof name;
        if (RegEnumKeyExA(hKey, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            break;
        }
        HKEY hSubkey = nullptr;
        if (RegOpenKeyExA(hKey, name, 0, KEY_READ, &hSubkey) == ERROR_SUCCESS) {
            node.subkeys.emplace_back(std::string(name, nameLength), ReadNode(hSubkey));
            RegCloseKey(hSubkey);
        }
    }
    return node;
}

// Creates the key under hParent and writes the node into it.
void WriteNode(HKEY hParent, const std::string& key, const Node& node) {
    HKEY hKey = nullptr;
    // Opens the key if it is there already. If it can be neither opened nor created, its whole
    // subtree is skipped.
    if (RegCreateKeyExA(hParent, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &hKey, nullptr) != ERROR_SUCCESS) {
        return;
    }
    for (const Node::Value& value : node.values) {
        RegSetValueExA(hKey, value.name.c_str(), 0, value.type,
                       reinterpret_cast<const BYTE*>(value.data.data()),
                       static_cast<DWORD>(value.data.size()));
    }
    for (const auto& [name, subkey] : node.subkeys) {
        WriteNode(hKey, name, subkey);
    }
    RegCloseKey(hKey);
}

} // namespace

SavedRegistryKey::SavedRegistryKey(HKEY hRoot, std::string key)
    : m_hRoot(hRoot), m_key(std::move(key)) {
    HKEY hKey = nullptr;
    // m_saved stays null when the key cannot be opened, which differs from an empty key: that one
    // gets an empty Node and is created again.
    if (RegOpenKeyExA(m_hRoot, m_key.c_str(), 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
        m_saved = std::make_unique<Node>(ReadNode(hKey));
        RegCloseKey(hKey);
    }
}

SavedRegistryKey::~SavedRegistryKey() {
    // Deleting first removes values and subkeys added since the copy, which writing alone would
    // leave.
    RegDeleteTreeA(m_hRoot, m_key.c_str());
    if (m_saved) {
        WriteNode(m_hRoot, m_key, *m_saved);
    }
}

std::string RegistryDefault(HKEY hRoot, const std::string& key) {
    char value[2048] = {};
    LONG size = sizeof value;
    if (RegQueryValueA(hRoot, key.c_str(), value, &size) != ERROR_SUCCESS) {
        // A marker rather than "", so that a failed query differs from an empty default.
        return "<none>";
    }
    return value;
}

SavedWinIni::SavedWinIni()
    : m_file(WinIniPath()), m_extensions(HKEY_CURRENT_USER, kExtensionsKey) {}

SavedListFileType::SavedListFileType()
    : m_keys{{HKEY_CLASSES_ROOT, ".qzr"},
             {HKEY_CLASSES_ROOT, "Quenzar.LaunchList"},
             {HKEY_CURRENT_USER, "Software\\Classes\\.qzr"},
             {HKEY_CURRENT_USER, "Software\\Classes\\Quenzar.LaunchList"}} {}

} // namespace testing_support
