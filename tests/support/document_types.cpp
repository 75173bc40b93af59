/*
 * Registers openers in the registry and WIN.INI and builds shortcuts through the shell's COM
 * objects. The registry classes depend on construction order: their SavedRegistryKey members are
 * built before the constructor body writes anything, and restore the keys when they are destroyed.
 * WinIniOpener keeps and restores its old value itself.
 */
#include "support/document_types.h"

#include <objbase.h>
#include <shlobj.h>

#include <utility>

namespace testing_support {

namespace {

// Writes the value (the default value for null) of the key under
// HKEY_CLASSES_ROOT, creating the key.
bool SetValue(const std::string& key, const char* pszName, const std::string& value) {
    HKEY hKey = nullptr;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &hKey, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    // The size counts the closing NUL, which REG_SZ data includes: "abc" is stored as 4 bytes.
    LONG result =
        RegSetValueExA(hKey, pszName, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                       static_cast<DWORD>(value.size() + 1));
    RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

bool SetDefaultValue(const std::string& key, const std::string& value) {
    return SetValue(key, nullptr, value);
}

// The text in UTF-16, ended by its NUL.
std::wstring Wide(const std::string& text) {
    // A source length of -1 makes the count include the NUL, so "ab" gives 3. A failed conversion
    // gives 0, and the result is then a single NUL.
    int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<size_t>(length > 0 ? length : 1), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), length);
    return wide;
}

} // namespace

// The type name is built from m_extension, declared before it, since the parameter has been moved
// from by then; ".qzt" gives "Quenzar.TestDocument.qzt".
RegisteredType::RegisteredType(std::string extension, const std::string& openCommand)
    : m_extension(std::move(extension)), m_typeName("Quenzar.TestDocument" + m_extension),
      m_savedExtension(HKEY_CLASSES_ROOT, m_extension), m_savedType(HKEY_CLASSES_ROOT, m_typeName) {
    SetDefaultValue(m_extension, m_typeName);
    SetDefaultValue(m_typeName + "\\shell\\open\\command", openCommand);
}

// The extension and the type come back as they were (m_saved...).
RegisteredType::~RegisteredType() = default;

RegisteredScheme::RegisteredScheme(std::string scheme, const std::string& openCommand)
    : m_saved(HKEY_CLASSES_ROOT, scheme) {
    SetDefaultValue(scheme, "URL:" + scheme);
    // The shell knows a link scheme by the presence of this named value on its key.
    SetValue(scheme, "URL Protocol", "");
    SetDefaultValue(scheme + "\\shell\\open\\command", openCommand);
}

// The scheme's key comes back as it was (m_saved).
RegisteredScheme::~RegisteredScheme() = default;

WinIniOpener::WinIniOpener(std::string key, const std::string& value) : m_key(std::move(key)) {
    // A default no value holds tells a missing key from an empty value.
    const char kMissing[] = "\x01missing";
    char old[2048] = "";
    DWORD length = GetProfileStringA("Extensions", m_key.c_str(), kMissing, old, sizeof old);
    m_hadValue = std::string(old, length) != kMissing;
    m_oldValue.assign(old, length);
    WriteProfileStringA("Extensions", m_key.c_str(), value.c_str());
}

WinIniOpener::~WinIniOpener() {
    // A null value deletes the key, whereas an empty string would leave it there with nothing
    // after the equals sign.
    WriteProfileStringA("Extensions", m_key.c_str(), m_hadValue ? m_oldValue.c_str() : nullptr);
}

bool MakeShortcut(const std::string& path, const std::string& target, const std::string& arguments,
                  const std::string& folder, int showCommand) {
    // S_FALSE, for a thread already initialized this way, also counts as success and needs its own
    // CoUninitialize. If the thread has another COM mode the call fails, but creating the link can
    // still work, so the result decides just the cleanup.
    HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkA* link = nullptr;
    bool saved = false;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
        link->SetPath(target.c_str());
        link->SetArguments(arguments.c_str());
        link->SetWorkingDirectory(folder.c_str());
        link->SetShowCmd(showCommand);
        IPersistFile* file = nullptr;
        if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
            saved = SUCCEEDED(file->Save(Wide(path).c_str(), TRUE));
            file->Release();
        }
        // The link must be released before COM is shut down for the thread.
        link->Release();
    }
    if (SUCCEEDED(init)) {
        CoUninitialize();
    }
    return saved;
}

} // namespace testing_support
