#include "platform/shell_start.h"

#include "platform/com_apartment.h"
#include "platform/system_library.h"
#include "platform/win_exec.h"

#include <shellapi.h>

namespace platform {

namespace {

using ShellExecuteExFunction = BOOL(WINAPI*)(SHELLEXECUTEINFOA*);
// The value of a start that failed, in the convention of the old start
// values: the shell's own when it gave one, else the system's error when it
// is small enough, else "bad format".
UINT FailureValue(UINT nShellValue, DWORD dwError) {
    if (nShellValue > 0 && nShellValue <= 32) {
        return nShellValue;
    }
    if (dwError == ERROR_NO_ASSOCIATION) {
        return kNoAssociation;
    }
    return dwError != ERROR_SUCCESS && dwError <= 32 ? static_cast<UINT>(dwError)
                                                     : static_cast<UINT>(ERROR_BAD_FORMAT);
}

} // namespace

UINT ShellStart(const char* pszFile, UINT nCmdShow, HANDLE* phProcess) {
    if (phProcess != nullptr) {
        *phProcess = nullptr;
    }
    static const ShellExecuteExFunction pfn =
        LoadSystemFunction<ShellExecuteExFunction>("shell32.dll", "ShellExecuteExA");
    if (pfn == nullptr) {
        return kNoAssociation;
    }
    // The shell hands some types to handlers that run as COM objects; a Run
    // sets COM up on its own thread, any other caller gets it here.
    EnsureComApartment();

    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // No question and no error box; the start is complete when the call
    // returns, so nothing of it is left running on this thread.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    if (phProcess != nullptr) {
        info.fMask |= SEE_MASK_NOCLOSEPROCESS;
    }
    info.lpFile = pszFile;
    info.nShow = static_cast<int>(nCmdShow);
    BOOL bStarted = pfn(&info);
    UINT nValue = static_cast<UINT>(reinterpret_cast<UINT_PTR>(info.hInstApp));
    if (bStarted) {
        if (phProcess != nullptr) {
            *phProcess = info.hProcess;
        }
        return nValue > 32 ? nValue : kStarted;
    }
    if (info.hProcess != nullptr) {
        ::CloseHandle(info.hProcess);
    }
    return FailureValue(nValue, ::GetLastError());
}

} // namespace platform
