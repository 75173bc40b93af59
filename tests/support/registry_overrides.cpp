#include "support/registry_overrides.h"

namespace testing_support {

namespace {

const char kTestType[] = "QuenzarTest.Opener";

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
    value.assign(buffer, size > 0 ? size - 1 : 0);
    return true;
}

} // namespace

ReportedWindowsVersion::ReportedWindowsVersion(const std::string& program,
                                               const std::string& version)
    : m_saved(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\" + program) {
    SetString(HKEY_CURRENT_USER, "Software\\Wine\\AppDefaults\\" + program, "Version", version);
}

// The key comes back as it was (m_saved).
ReportedWindowsVersion::~ReportedWindowsVersion() = default;

FileTypeOpener::FileTypeOpener(const std::string& extension, const std::string& command)
    : m_extension(extension) {
    m_hadType = GetDefault(HKEY_CLASSES_ROOT, m_extension, m_oldType);
    SetString(HKEY_CLASSES_ROOT, std::string(kTestType) + "\\shell\\open\\command", nullptr,
              command);
    SetString(HKEY_CLASSES_ROOT, m_extension, nullptr, kTestType);
}

FileTypeOpener::~FileTypeOpener() {
    if (m_hadType) {
        SetString(HKEY_CLASSES_ROOT, m_extension, nullptr, m_oldType);
    } else {
        RegDeleteTreeA(HKEY_CLASSES_ROOT, m_extension.c_str());
    }
    RegDeleteTreeA(HKEY_CLASSES_ROOT, kTestType);
}

} // namespace testing_support
