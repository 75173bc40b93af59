#include "launcher/start_error.h"

#include "resource.h"

#include <windows.h>

namespace {

// The system's error code for an old start value: most are error codes
// already; the shell's own values (26 to 32) and 0 are not.
DWORD SystemErrorOf(UINT nValue) {
    switch (nValue) {
    case 0:
        return ERROR_NOT_ENOUGH_MEMORY;
    case 26: // sharing violation
        return ERROR_SHARING_VIOLATION;
    case 27: // incomplete association
    case 31: // no association
        return ERROR_NO_ASSOCIATION;
    case 28: // DDE time-out
    case 29: // DDE failure
    case 30: // DDE busy
        return ERROR_DDE_FAIL;
    case 32: // a library not found
        return ERROR_DLL_NOT_FOUND;
    default:
        return nValue;
    }
}

} // namespace

CString StartErrorText(UINT nValue) {
    CString strText;
    const DWORD nSize = 512;
    char* pszBuffer = strText.GetBuffer(static_cast<int>(nSize));
    DWORD nLength = ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, SystemErrorOf(nValue), 0, pszBuffer, nSize, nullptr);
    // The system ends its messages with a line end.
    while (nLength > 0 && (pszBuffer[nLength - 1] == '\n' || pszBuffer[nLength - 1] == '\r' ||
                           pszBuffer[nLength - 1] == ' ')) {
        --nLength;
    }
    strText.ReleaseBuffer(static_cast<int>(nLength));
    if (nLength == 0) {
        strText = FormatText(LoadResourceString(IDS_STARTERROR), nValue);
    }
    return strText;
}
