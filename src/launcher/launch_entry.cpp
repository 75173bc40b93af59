/*
 * Carries out a resolved command through the two given services and reports what was started with
 * the value it returned. The shell roads return at once, except that a file without an association
 * joins the command-line roads at the final WinExec call.
 */
#include "launcher/launch_entry.h"

#include "platform/shell_start.h"
#include "platform/win_exec.h"

namespace {

// The folder as a start takes it: null for none.
const char* FolderOrNone(const CString& strFolder) {
    // The pointer borrows the string's own buffer, so strFolder must outlive its use.
    return strFolder.IsEmpty() ? nullptr : strFolder.GetString();
}

UINT SystemWinExec(const char* pszCommandLine, UINT nCmdShow, const char* pszDirectory,
                   HANDLE* phProcess) {
    return platform::WinExec(pszCommandLine, nCmdShow, pszDirectory, phProcess);
}

UINT SystemShellStart(const char* pszFile, UINT nCmdShow, const char* pszDirectory,
                      HANDLE* phProcess) {
    return platform::ShellStart(pszFile, nCmdShow, pszDirectory, phProcess);
}

} // namespace

LaunchServices SystemLaunchServices() {
    return {SystemWinExec, SystemShellStart};
}

LaunchResult LaunchEntry(const ResolvedCommand& command, const LaunchServices& services,
                         HANDLE* phProcess) {
    // Cleared first, so NotFound, which calls no service, still leaves null.
    if (phProcess != nullptr) {
        *phProcess = nullptr;
    }
    LaunchResult result;
    result.strStarted = command.strCommand;
    const char* pszFolder = FolderOrNone(command.strFolder);
    switch (command.road) {
    case LaunchRoad::NotFound:
        result.nValue = ERROR_FILE_NOT_FOUND;
        return result;
    case LaunchRoad::Link:
        result.nValue =
            services.pfnShellStart(command.strCommand, SW_SHOWMINNOACTIVE, nullptr, phProcess);
        return result;
    case LaunchRoad::Shell:
        result.nValue =
            services.pfnShellStart(command.strCommand, SW_SHOWMINNOACTIVE, pszFolder, phProcess);
        // Any other value, failures included, is final and gets no second try.
        if (result.nValue != platform::kNoAssociation) {
            return result;
        }
        // Nothing is registered for the type: notepad.exe, in the same folder.
        result.strStarted = DefaultViewerCommand(command.strEntry);
        break;
    case LaunchRoad::Program:
    case LaunchRoad::WinIni:
    case LaunchRoad::Viewer:
        break;
    }
    // Takes strStarted, not strCommand: after the fallback, c:\a.xyz has become notepad.exe
    // c:\a.xyz, while on the other roads both are equal.
    result.nValue =
        services.pfnWinExec(result.strStarted, SW_SHOWMINNOACTIVE, pszFolder, phProcess);
    return result;
}
