/*
 * Starts a command line with CreateProcessA and folds the outcome into one number, an error code
 * below 32 or kStarted. The new thread's handle is closed at once; the process handle goes to the
 * caller or is closed as well.
 */
#include "platform/win_exec.h"

#include "platform/blanks.h"

#include <vector>

namespace platform {

namespace {

const UINT kBadFormat = ERROR_BAD_FORMAT; // 11

} // namespace

UINT WinExec(const char* pszCommandLine, UINT nCmdShow, const char* pszDirectory,
             HANDLE* phProcess) {
    if (phProcess != nullptr) {
        *phProcess = nullptr;
    }
    if (pszCommandLine == nullptr || IsBlank(pszCommandLine)) {
        return ERROR_FILE_NOT_FOUND;
    }
    // CreateProcessA may write into the command line it is given.
    std::vector<char> commandLine(pszCommandLine, pszCommandLine + lstrlenA(pszCommandLine) + 1);

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(nCmdShow);
    PROCESS_INFORMATION info{};
    // With null the new process inherits this program's current folder, so an empty name counts as
    // none given.
    const char* pszFolder =
        pszDirectory != nullptr && *pszDirectory != '\0' ? pszDirectory : nullptr;
    if (!::CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          pszFolder, &startup, &info)) {
        DWORD dwError = ::GetLastError();
        // Error 33 passed on as it is would equal kStarted, so codes from 32 up become 11: 5 stays
        // 5, 740 becomes 11.
        return dwError != ERROR_SUCCESS && dwError < 32 ? static_cast<UINT>(dwError) : kBadFormat;
    }
    ::CloseHandle(info.hThread);
    if (phProcess != nullptr) {
        *phProcess = info.hProcess;
    } else {
        ::CloseHandle(info.hProcess);
    }
    return kStarted;
}

} // namespace platform
