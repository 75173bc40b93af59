#include "dialog/start_error.h"

#include "platform/system_message.h"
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
    std::string text = platform::SystemMessage(SystemErrorOf(nValue));
    if (text.empty()) {
        return FormatText(LoadResourceString(IDS_STARTERROR), nValue);
    }
    return CString(text.data(), static_cast<int>(text.size()));
}
