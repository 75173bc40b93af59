/*
 * Builds one line of text that ties the list extension to the program file, stores it in WIN.INI,
 * then registers the file class.
 */
#include "app/shell_registration.h"

#include "app/file_type_registry.h"

#include <cstring>

#include "resource.h"

CString FormatOpenerEntry(const char* pszAppPath, const char* pszMarker, const char* pszExtension) {
    // Quotes go round the path alone: C:\My Apps\quenzar.exe becomes "C:\My Apps\quenzar.exe"
    // ^.qzr.
    if (std::strchr(pszAppPath, ' ') != nullptr) {
        return FormatText("\"%s\" %s%s", pszAppPath, pszMarker, pszExtension);
    }
    return FormatText("%s %s%s", pszAppPath, pszMarker, pszExtension);
}

void RegisterListFileType(const char* pszAppPath) {
    CString strMarker = LoadResourceString(IDS_MARKER);
    CString strExtension = LoadResourceString(IDS_DEFEXT);
    CString strEntry = FormatOpenerEntry(pszAppPath, strMarker, strExtension);
    ::WriteProfileStringA("EXTENSIONS", strExtension, strEntry);
    // Current shells look in the registry, not in WIN.INI.
    RegisterListFileClass(pszAppPath);
}
