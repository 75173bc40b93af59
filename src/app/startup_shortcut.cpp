#include "app/startup_shortcut.h"

#include "app/command_line.h"
#include "dialog/error_box.h"
#include "framework/cfile.h"
#include "platform/blanks.h"
#include "platform/code_pages.h"
#include "platform/com_apartment.h"
#include "platform/path_parts.h"
#include "platform/system_message.h"
#include "resource.h"

namespace {

using platform::IsBlank;

const char kLinkExtension[] = ".lnk";
// The program's own file name, whatever folder a copy of it stands in.
const char kProgramFileName[] = "quenzar.exe";
// Where a shortcut is written before it takes the place of the old one.
const char kNewLinkSuffix[] = ".new";

// Equal as the file system compares names: in any letter case, of any script.
bool SameText(const std::string& a, const std::string& b) {
    std::wstring wa = platform::ToWide(a.data(), a.size());
    std::wstring wb = platform::ToWide(b.data(), b.size());
    return ::CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(),
                                  static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

// The first free shortcut name for the list in the folder: "work - Quenzar!",
// then "work - Quenzar! (2)", "(3)"...
std::string FreeShortcutPath(const std::string& folder, const CString& strListPath) {
    // Named after the list's file name without its extension: "work" for
    // C:\lists\work.qzr.
    CString strTitle(platform::FileTitle(strListPath.str()));
    CString strName = FormatText(LoadResourceString(IDS_STARTUPLINK), strTitle.GetString());
    std::string path = folder + "\\" + strName.str() + kLinkExtension;
    for (int n = 2; ::GetFileAttributesW(platform::ToWide(path.data(), path.size()).c_str()) !=
                    INVALID_FILE_ATTRIBUTES;
         ++n) {
        path = folder + "\\" + FormatText("%s (%d)", strName.GetString(), n).str() + kLinkExtension;
    }
    return path;
}

// The Startup folder, made when it is missing, or the outcome that says it
// cannot be found.
std::string FindStartupFolder(StartupOutcome& outcome) {
    DWORD dwError = ERROR_SUCCESS;
    std::string folder = platform::StartupFolder(dwError, true);
    if (folder.empty()) {
        outcome.result = StartupOutcome::Result::NoFolder;
        outcome.dwError = dwError;
    }
    return folder;
}

// The file-name part of a path, after its last backslash or slash.
std::string FileNameOf(std::string_view path) {
    return std::string(platform::FilePart(path, "\\/"));
}

// Whether the shortcut starts a copy of the program.
bool TargetIsProgram(const std::string& target, const char* pszAppPath) {
    std::string name = FileNameOf(target);
    return SameText(name, kProgramFileName) || SameText(name, FileNameOf(pszAppPath));
}

// Whether a path begins with a drive and its root ("C:\") or is a network
// path ("\\server\share").
bool IsFullPath(const std::string& path) {
    return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) ||
           (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') &&
            (path[1] == '\\' || path[1] == '/'));
}

// Whether the text of an argument names the list: the same full path, in any
// letter case, once a path relative to the working folder is made full.
bool NamesList(std::string argument, const std::string& workingFolder, const CString& strList) {
    if (argument.empty() || argument.find('"') != std::string::npos) {
        return false;
    }
    if (!IsFullPath(argument)) {
        // Only a plain relative path: a drive's own folder ("C:x.qzr") or
        // its root ("\x.qzr") depends on where the program runs.
        if (workingFolder.empty() || argument.find(':') != std::string::npos ||
            argument[0] == '\\' || argument[0] == '/') {
            return false;
        }
        argument = workingFolder + "\\" + argument;
    }
    CString strArgument;
    CString strFullList;
    return CFile::GetFullPath(argument.c_str(), strArgument) &&
           CFile::GetFullPath(strList, strFullList) &&
           SameText(strArgument.str(), strFullList.str());
}

// Where the list's argument begins in the shortcut's arguments, or npos when
// their last argument does not name the list. The last argument is the last
// quoted word, or, unquoted, the rest of the line from a word on (a path with
// blanks, as the program takes it); the longest rest that names the list
// counts.
size_t ListArgumentStart(const platform::ShellLinkFields& fields, const CString& strList) {
    std::string arguments = fields.arguments;
    while (!arguments.empty() && IsBlank(arguments.back())) {
        arguments.pop_back();
    }
    if (arguments.empty()) {
        return std::string::npos;
    }
    if (arguments.back() == '"') {
        size_t nOpen =
            arguments.size() >= 2 ? arguments.rfind('"', arguments.size() - 2) : std::string::npos;
        if (nOpen == std::string::npos || (nOpen > 0 && !IsBlank(arguments[nOpen - 1])) ||
            !NamesList(arguments.substr(nOpen + 1, arguments.size() - nOpen - 2), fields.folder,
                       strList)) {
            return std::string::npos;
        }
        return nOpen;
    }
    for (size_t nStart = 0; nStart < arguments.size(); ++nStart) {
        if (!IsBlank(arguments[nStart]) && (nStart == 0 || IsBlank(arguments[nStart - 1])) &&
            NamesList(arguments.substr(nStart), fields.folder, strList)) {
            return nStart;
        }
    }
    return std::string::npos;
}

// The list's shortcuts in the Startup folder, each with what it holds.
std::vector<std::pair<std::string, platform::ShellLinkFields>>
ReadListShortcuts(const char* pszAppPath, const char* pszListPath) {
    // One apartment for all the shortcuts read: COM set up and taken down
    // for each made reading 20 of them about three times slower under Wine.
    platform::CComApartment com;
    std::vector<std::pair<std::string, platform::ShellLinkFields>> found;
    DWORD dwError = ERROR_SUCCESS;
    std::string folder = platform::StartupFolder(dwError);
    if (folder.empty()) {
        return found;
    }
    for (const std::string& path : platform::ShellLinkFiles(folder)) {
        platform::ShellLinkFields fields;
        if (platform::ReadShellLink(path.c_str(), fields) &&
            StartsListAtSignIn(fields, pszAppPath, pszListPath)) {
            found.emplace_back(path, fields);
        }
    }
    return found;
}

bool IsReadOnly(const std::string& path) {
    DWORD dwAttributes = ::GetFileAttributesW(platform::ToWide(path.data(), path.size()).c_str());
    return dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY);
}

// Writes the shortcut beside its place, then moves it there, replacing what
// is there: a failure leaves the old shortcut as it was. A read-only
// shortcut is refused, as the system refuses it to a user.
bool ReplaceShellLink(const std::string& path, const platform::ShellLinkFields& fields,
                      DWORD& dwError) {
    if (IsReadOnly(path)) {
        dwError = ERROR_ACCESS_DENIED;
        return false;
    }
    std::string newPath = path + kNewLinkSuffix;
    std::wstring wideNew = platform::ToWide(newPath.data(), newPath.size());
    if (!platform::SaveShellLink(newPath.c_str(), fields, dwError)) {
        ::DeleteFileW(wideNew.c_str());
        return false;
    }
    if (!::MoveFileExW(wideNew.c_str(), platform::ToWide(path.data(), path.size()).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        dwError = ::GetLastError();
        ::DeleteFileW(wideNew.c_str());
        return false;
    }
    return true;
}

} // namespace

StartOptions DefaultStartupOptions() {
    StartOptions options;
    options.run.bSkipRunning = TRUE;
    options.afterRun.bQuit = TRUE;
    return options;
}

CString StartupArguments(const char* pszListPath, const StartOptions& options) {
    const RunOptions& run = options.run;
    CString strArguments = "/run";
    if (run.dwDelayMs != 0) {
        strArguments += " /delay " + SecondsText(run.dwDelayMs);
    }
    if (run.dwPauseMs != 0) {
        strArguments += " /pause " + SecondsText(run.dwPauseMs);
    }
    if (run.bWaitReady) {
        strArguments += " /waitready";
        if (run.dwWaitReadyMs != RunOptions().dwWaitReadyMs) {
            strArguments += " " + SecondsText(run.dwWaitReadyMs);
        }
    }
    if (run.bSkipRunning) {
        strArguments += " /skiprunning";
    }
    if (options.afterRun.bQuiet) {
        strArguments += " /quiet";
    }
    // Sign-in runs the list and quits, whatever the check box says.
    return strArguments + FormatText(" /quit \"%s\"", pszListPath);
}

platform::ShellLinkFields StartupShortcutFields(const char* pszAppPath, const char* pszListPath,
                                                const StartOptions& options) {
    platform::ShellLinkFields fields;
    fields.target = pszAppPath;
    fields.arguments = StartupArguments(pszListPath, options).str();
    fields.folder = std::string(platform::FolderPart(pszListPath));
    fields.description = FormatText(LoadResourceString(IDS_STARTUPDESC), pszListPath).str();
    fields.iconFile = pszAppPath;
    fields.iconIndex = 0;
    fields.showCommand = SW_SHOWMINNOACTIVE;
    return fields;
}

bool StartsListAtSignIn(const platform::ShellLinkFields& fields, const char* pszAppPath,
                        const char* pszListPath) {
    return TargetIsProgram(fields.target, pszAppPath) &&
           ListArgumentStart(fields, pszListPath) != std::string::npos;
}

StartOptions StartupOptionsOf(const platform::ShellLinkFields& fields, const char* pszListPath) {
    size_t nStart = ListArgumentStart(fields, pszListPath);
    if (nStart == std::string::npos) {
        return StartOptions();
    }
    // The options before the list, read as the program reads its command
    // line, with the list quoted so that nothing of it is taken for one.
    std::string line = fields.arguments.substr(0, nStart) + "\"" + pszListPath + "\"";
    return ParseCommandLine(line.c_str()).options;
}

std::vector<std::string> FindStartupShortcuts(const char* pszAppPath, const char* pszListPath) {
    std::vector<std::string> found;
    for (const auto& shortcut : ReadListShortcuts(pszAppPath, pszListPath)) {
        found.push_back(shortcut.first);
    }
    return found;
}

BOOL ReadStartupOptions(const char* pszAppPath, const char* pszListPath, StartOptions& options) {
    auto found = ReadListShortcuts(pszAppPath, pszListPath);
    if (found.empty()) {
        options = DefaultStartupOptions();
        return FALSE;
    }
    options = StartupOptionsOf(found.front().second, pszListPath);
    return TRUE;
}

namespace {

// Deletes the shortcut files; the first failure is named in the outcome, the
// others are tried all the same.
void DeleteShortcuts(std::vector<std::string>::const_iterator first,
                     std::vector<std::string>::const_iterator last, StartupOutcome& outcome) {
    for (; first != last; ++first) {
        if (!::DeleteFileW(platform::ToWide(first->data(), first->size()).c_str()) &&
            outcome.result == StartupOutcome::Result::Done) {
            outcome.result = StartupOutcome::Result::NotRemoved;
            outcome.strPath = first->c_str();
            outcome.dwError = ::GetLastError();
        }
    }
}

// Writes the list's shortcut with these options into the Startup folder, in
// place of the first of the list's shortcuts found there, and deletes the
// others.
StartupOutcome WriteShortcutIn(const std::string& folder, const std::vector<std::string>& found,
                               const char* pszAppPath, const char* pszListPath,
                               const StartOptions& options) {
    StartupOutcome outcome;
    std::string path = found.empty() ? FreeShortcutPath(folder, pszListPath) : found.front();
    DWORD dwError = ERROR_SUCCESS;
    if (!ReplaceShellLink(path, StartupShortcutFields(pszAppPath, pszListPath, options), dwError)) {
        outcome.result = StartupOutcome::Result::NotWritten;
        outcome.strPath = path.c_str();
        outcome.dwError = dwError;
        return outcome;
    }
    if (!found.empty()) {
        DeleteShortcuts(found.begin() + 1, found.end(), outcome);
    }
    return outcome;
}

} // namespace

StartupOutcome MakeStartupShortcut(const char* pszAppPath, const char* pszListPath) {
    platform::CComApartment com;
    StartupOutcome outcome;
    std::string folder = FindStartupFolder(outcome);
    if (folder.empty()) {
        return outcome;
    }
    std::vector<std::string> found = FindStartupShortcuts(pszAppPath, pszListPath);
    if (!found.empty()) {
        return outcome;
    }
    return WriteShortcutIn(folder, found, pszAppPath, pszListPath, DefaultStartupOptions());
}

StartupOutcome WriteStartupShortcut(const char* pszAppPath, const char* pszListPath,
                                    const StartOptions& options) {
    platform::CComApartment com;
    StartupOutcome outcome;
    std::string folder = FindStartupFolder(outcome);
    if (folder.empty()) {
        return outcome;
    }
    return WriteShortcutIn(folder, FindStartupShortcuts(pszAppPath, pszListPath), pszAppPath,
                           pszListPath, options);
}

StartupOutcome RemoveStartupShortcuts(const char* pszAppPath, const char* pszListPath) {
    StartupOutcome outcome;
    const std::vector<std::string> found = FindStartupShortcuts(pszAppPath, pszListPath);
    DeleteShortcuts(found.begin(), found.end(), outcome);
    return outcome;
}

void ReportStartupOutcome(const StartupOutcome& outcome, const char* pszListPath) {
    CString strError = platform::ErrorText(outcome.dwError).c_str();
    switch (outcome.result) {
    case StartupOutcome::Result::Done:
        break;
    case StartupOutcome::Result::NoFolder:
        ErrorBox(MB_ICONHAND, IDS_NOSTARTUPFOLDER, pszListPath, strError);
        break;
    case StartupOutcome::Result::NotWritten:
        ErrorBox(MB_ICONHAND, IDS_STARTUPNOTWRITTEN, outcome.strPath, strError);
        break;
    case StartupOutcome::Result::NotRemoved:
        ErrorBox(MB_ICONHAND, IDS_STARTUPNOTREMOVED, outcome.strPath, strError);
        break;
    }
}
