#include "app/startup_shortcut.h"

#include "dialog/error_box.h"
#include "platform/code_pages.h"
#include "platform/com_apartment.h"
#include "platform/system_message.h"
#include "resource.h"

namespace {

const char kLinkExtension[] = ".lnk";

// Equal as the file system compares names: in any letter case, of any script.
bool SameText(const std::string& a, const std::string& b) {
    std::wstring wa = platform::ToWide(a.data(), a.size());
    std::wstring wb = platform::ToWide(b.data(), b.size());
    return ::CompareStringOrdinal(wa.c_str(), static_cast<int>(wa.size()), wb.c_str(),
                                  static_cast<int>(wb.size()), TRUE) == CSTR_EQUAL;
}

// The folder of a full path, without its trailing backslash but for a
// drive's root ("C:\").
CString FolderOf(const CString& strPath) {
    int nSlash = strPath.ReverseFind('\\');
    if (nSlash < 0) {
        return CString();
    }
    return strPath.Left(nSlash == 2 && strPath.GetAt(1) == ':' ? nSlash + 1 : nSlash);
}

// The list's file name without its extension: "work" for C:\lists\work.qzr.
CString ListTitle(const CString& strListPath) {
    CString strName = strListPath.Mid(strListPath.ReverseFind('\\') + 1);
    int nDot = strName.ReverseFind('.');
    return nDot > 0 ? strName.Left(nDot) : strName;
}

// The first free shortcut name for the list in the folder: "work - Quenzar!",
// then "work - Quenzar! (2)", "(3)"...
std::string FreeShortcutPath(const std::string& folder, const CString& strListPath) {
    CString strName =
        FormatText(LoadResourceString(IDS_STARTUPLINK), ListTitle(strListPath).GetString());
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

} // namespace

CString StartupArguments(const char* pszListPath) {
    return FormatText("/run /skiprunning /quit \"%s\"", pszListPath);
}

platform::ShellLinkFields StartupShortcutFields(const char* pszAppPath, const char* pszListPath) {
    platform::ShellLinkFields fields;
    fields.target = pszAppPath;
    fields.arguments = StartupArguments(pszListPath).str();
    fields.folder = FolderOf(pszListPath).str();
    fields.description = FormatText(LoadResourceString(IDS_STARTUPDESC), pszListPath).str();
    fields.iconFile = pszAppPath;
    fields.iconIndex = 0;
    fields.showCommand = SW_SHOWMINNOACTIVE;
    return fields;
}

bool StartsListAtSignIn(const platform::ShellLinkFields& fields, const char* pszAppPath,
                        const char* pszListPath) {
    return SameText(fields.target, pszAppPath) &&
           SameText(fields.arguments, StartupArguments(pszListPath).str());
}

std::vector<std::string> FindStartupShortcuts(const char* pszAppPath, const char* pszListPath) {
    // One apartment for all the shortcuts read: COM set up and taken down
    // for each made reading 20 of them about three times slower under Wine.
    platform::CComApartment com;
    std::vector<std::string> found;
    DWORD dwError = ERROR_SUCCESS;
    std::string folder = platform::StartupFolder(dwError);
    if (folder.empty()) {
        return found;
    }
    for (const std::string& path : platform::ShellLinkFiles(folder)) {
        platform::ShellLinkFields fields;
        if (platform::ReadShellLink(path.c_str(), fields) &&
            StartsListAtSignIn(fields, pszAppPath, pszListPath)) {
            found.push_back(path);
        }
    }
    return found;
}

StartupOutcome MakeStartupShortcut(const char* pszAppPath, const char* pszListPath) {
    platform::CComApartment com;
    StartupOutcome outcome;
    std::string folder = FindStartupFolder(outcome);
    if (folder.empty() || !FindStartupShortcuts(pszAppPath, pszListPath).empty()) {
        return outcome;
    }
    std::string path = FreeShortcutPath(folder, pszListPath);
    DWORD dwError = ERROR_SUCCESS;
    if (!platform::SaveShellLink(path.c_str(), StartupShortcutFields(pszAppPath, pszListPath),
                                 dwError)) {
        // A shortcut cut short by a full disk would start nothing.
        ::DeleteFileW(platform::ToWide(path.data(), path.size()).c_str());
        outcome.result = StartupOutcome::Result::NotWritten;
        outcome.strPath = path.c_str();
        outcome.dwError = dwError;
    }
    return outcome;
}

StartupOutcome RemoveStartupShortcuts(const char* pszAppPath, const char* pszListPath) {
    StartupOutcome outcome;
    for (const std::string& path : FindStartupShortcuts(pszAppPath, pszListPath)) {
        if (!::DeleteFileW(platform::ToWide(path.data(), path.size()).c_str()) &&
            outcome.result == StartupOutcome::Result::Done) {
            // The first failure is named; the others are tried all the same.
            outcome.result = StartupOutcome::Result::NotRemoved;
            outcome.strPath = path.c_str();
            outcome.dwError = ::GetLastError();
        }
    }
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
