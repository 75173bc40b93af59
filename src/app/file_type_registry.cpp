#include "app/file_type_registry.h"

#include "platform/shell_services.h"

#include <cstring>

namespace {

// The installer writes the same names.
const char kProgId[] = "Quenzar.LaunchList";
const char kDescription[] = "Quenzar! Launch List";
const char kRunVerbName[] = "&Run";
const char kExtension[] = ".qzr";
const char kUserClasses[] = "Software\\Classes";

// True when the key's default value is exactly what WriteDefaultValue
// writes for strValue: REG_SZ, the text and its terminating NUL. Programs
// that read the raw value get the text whole only then.
bool HoldsDefaultValue(HKEY hRoot, const char* pszKey, const CString& strValue) {
    HKEY hKey = nullptr;
    if (::RegOpenKeyExA(hRoot, pszKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS) {
        return false;
    }
    // A longer value does not fit (ERROR_MORE_DATA); a shorter one shows in
    // the length read.
    const DWORD cbExpected = static_cast<DWORD>(strValue.GetLength() + 1);
    std::vector<BYTE> held(cbExpected);
    DWORD dwType = 0;
    DWORD cbData = static_cast<DWORD>(held.size());
    bool bHolds = ::RegQueryValueExA(hKey, nullptr, nullptr, &dwType, held.data(), &cbData) ==
                      ERROR_SUCCESS &&
                  dwType == REG_SZ && cbData == cbExpected &&
                  std::memcmp(held.data(), strValue.GetString(), cbExpected) == 0;
    ::RegCloseKey(hKey);
    return bHolds;
}

// Writes strValue as the key's default value, a REG_SZ with its terminating
// NUL, creating the key when it is missing.
bool WriteDefaultValue(HKEY hRoot, const char* pszKey, const CString& strValue) {
    HKEY hKey = nullptr;
    if (::RegCreateKeyExA(hRoot, pszKey, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE,
                          nullptr, &hKey, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    LONG lResult = ::RegSetValueExA(hKey, nullptr, 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(strValue.GetString()),
                                    static_cast<DWORD>(strValue.GetLength() + 1));
    ::RegCloseKey(hKey);
    return lResult == ERROR_SUCCESS;
}

} // namespace

std::vector<RegistryRow> ListFileTypeRows(const char* pszAppPath) {
    CString strProgId(kProgId);
    CString strQuotedPath = "\"" + CString(pszAppPath) + "\"";
    return {
        {kExtension, strProgId},
        {strProgId, kDescription},
        {strProgId + "\\DefaultIcon", strQuotedPath + ",0"},
        {strProgId + "\\shell\\open\\command", strQuotedPath + " \"%1\""},
        // "Run" beside "Open": loads the list and runs it at once.
        {strProgId + "\\shell\\run", kRunVerbName},
        {strProgId + "\\shell\\run\\command", strQuotedPath + " /run \"%1\""},
    };
}

BOOL WriteChangedRows(HKEY hRoot, const std::vector<RegistryRow>& rows) {
    BOOL bChanged = FALSE;
    for (const RegistryRow& row : rows) {
        if (HoldsDefaultValue(hRoot, row.strKey, row.strValue)) {
            continue;
        }
        if (WriteDefaultValue(hRoot, row.strKey, row.strValue)) {
            bChanged = TRUE;
        }
    }
    return bChanged;
}

BOOL RegisterListFileClass(const char* pszAppPath) {
    std::vector<RegistryRow> rows = ListFileTypeRows(pszAppPath);
    BOOL bChanged = FALSE;
    HKEY hUserClasses = nullptr;
    if (::RegCreateKeyExA(HKEY_CURRENT_USER, kUserClasses, 0, nullptr, REG_OPTION_NON_VOLATILE,
                          KEY_QUERY_VALUE | KEY_SET_VALUE | KEY_CREATE_SUB_KEY, nullptr,
                          &hUserClasses, nullptr) == ERROR_SUCCESS) {
        bChanged = WriteChangedRows(hUserClasses, rows);
        ::RegCloseKey(hUserClasses);
    }
    // Where the merged view shows the per-user keys (Windows), every row
    // reads back as written and nothing more is written.
    if (WriteChangedRows(HKEY_CLASSES_ROOT, rows)) {
        bChanged = TRUE;
    }
    if (bChanged) {
        platform::NotifyAssociationsChanged();
    }
    return bChanged;
}
