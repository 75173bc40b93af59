/*
 * Changes registry settings in constructors and puts them back in destructors, so a setting lasts
 * as long as its object. ReportedWindowsVersion leaves the saving to a SavedRegistryKey, while the
 * other two classes note the single values they overwrite. Each reads the old state before its
 * first write, an order that must stay, or the test's own value would be restored as the old one.
 * Failed writes are not reported.
 */
#include "support/registry_overrides.h"

#include <iterator>

namespace testing_support {

namespace {

const char kTestType[] = "QuenzarTest.Opener";
const char kSystemLink[] = "Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink";
// The faces Windows links its CJK fonts to, and the link: file, then face.
const char* const kLinkedFaces[] = {"Tahoma", "Microsoft Sans Serif", "Segoe UI"};
// The file name and the face name are separated by a comma, as SystemLink entries are.
const char kCjkLink[] = "wqy-microhei.ttc,WenQuanYi Micro Hei";

// Sets the default or a named string value of a key, creating the key.
void SetString(HKEY root, const std::string& key, const char* name, const std::string& value) {
    HKEY hKey = nullptr;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hKey, nullptr) ==
        ERROR_SUCCESS) {
        RegSetValueExA(hKey, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
        RegCloseKey(hKey);
    }
}

// The key's default string value; false when there is none.
bool GetDefault(HKEY root, const std::string& key, std::string& value) {
    char buffer[1024];
    DWORD size = sizeof buffer;
    if (RegGetValueA(root, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, buffer, &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    // The size counts the closing NUL, which a std::string must not hold: "abc" is reported as 4
    // and kept as 3 characters.
    value.assign(buffer, size > 0 ? size - 1 : 0);
    return true;
}

// A value of the key as its raw bytes (any type); false when there is none.
bool GetRaw(HKEY root, const std::string& key, const char* name, std::string& value, DWORD& type) {
    char buffer[4096];
    DWORD size = sizeof buffer;
    // RRF_NOEXPAND returns a REG_EXPAND_SZ value as it is stored, with its type, so that SetRaw
    // can write back the same bytes.
    if (RegGetValueA(root, key.c_str(), name, RRF_RT_ANY | RRF_NOEXPAND, &type, buffer, &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    value.assign(buffer, size);
    return true;
}

void SetRaw(HKEY root, const std::string& key, const char* name, DWORD type,
            const std::string& value) {
    HKEY hKey = nullptr;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &hKey, nullptr) ==
        ERROR_SUCCESS) {
        RegSetValueExA(hKey, name, 0, type, reinterpret_cast<const BYTE*>(value.data()),
                       static_cast<DWORD>(value.size()));
        RegCloseKey(hKey);
    }
}

} // namespace

ReportedWindowsVersion::ReportedWindowsVersion(const std::string& program,
                                               const std::string& version)
    : m_saved(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\" + program) {
    // m_saved has read the key by now, since members are initialized before the constructor's body
    // runs.
    SetString(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\" + program, "Version", version);
}

// The key comes back as it was (m_saved).
ReportedWindowsVersion::~ReportedWindowsVersion() = default;

FileTypeOpener::FileTypeOpener(const std::string& extension, const std::string& command)
    : m_extension(extension) {
    m_hadType = GetDefault(HKEY_CLASSES_ROOT, m_extension, m_oldType);
    // The command is in place before the extension points to its type, so the extension never
    // names a type that cannot open it.
    SetString(HKEY_CLASSES_ROOT, std::string(kTestType) + "\\shell\\open\\command", nullptr,
              command);
    SetString(HKEY_CLASSES_ROOT, m_extension, nullptr, kTestType);
}

LinkedFonts::LinkedFonts() {
    // The text has 36 characters; with its own NUL it is 37 bytes, and the list's NUL added below
    // makes the value 38.
    const std::string link(kCjkLink, sizeof kCjkLink); // with its NUL, then the list's NUL
    // m_saved must have as many elements as kLinkedFaces, as both share this index.
    for (size_t i = 0; i < std::size(kLinkedFaces); ++i) {
        Saved& saved = m_saved[i];
        saved.face = kLinkedFaces[i];
        DWORD type = REG_MULTI_SZ;
        saved.had = GetRaw(HKEY_LOCAL_MACHINE, kSystemLink, saved.face.c_str(), saved.value, type);
        saved.type = type;
        SetRaw(HKEY_LOCAL_MACHINE, kSystemLink, saved.face.c_str(), REG_MULTI_SZ,
               link + std::string(1, '\0'));
    }
}

LinkedFonts::~LinkedFonts() {
    for (const Saved& saved : m_saved) {
        if (saved.had) {
            SetRaw(HKEY_LOCAL_MACHINE, kSystemLink, saved.face.c_str(), saved.type, saved.value);
        } else {
            // A face that had no links loses the value again; an empty one left behind would not
            // be the earlier state.
            RegDeleteKeyValueA(HKEY_LOCAL_MACHINE, kSystemLink, saved.face.c_str());
        }
    }
}

FileTypeOpener::~FileTypeOpener() {
    if (m_hadType) {
        SetString(HKEY_CLASSES_ROOT, m_extension, nullptr, m_oldType);
    } else {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, m_extension.c_str());
    }
    // The test type goes last, once the extension no longer names it.
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kTestType);
}

} // namespace testing_support
