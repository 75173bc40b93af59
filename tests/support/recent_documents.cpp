/*
 * Finds the shortcut the shell would keep for a document and reads where a shortcut leads.
 */
#include "support/recent_documents.h"

#include "platform/shell_links.h"

#include <windows.h>
#include <shlobj.h>

namespace testing_support {

std::string RecentFolderPath() {
    char szFolder[MAX_PATH] = "";
    // S_FALSE is a success code too, but counts as no folder here.
    if (::SHGetFolderPathA(nullptr, CSIDL_RECENT, nullptr, 0, szFolder) != S_OK) {
        return std::string();
    }
    return szFolder;
}

std::string RecentShortcutPath(const std::string& path) {
    const size_t nSlash = path.find_last_of("\\/");
    // "C:\lists\a.qzr" gives "a.qzr", so the shortcut is "a.qzr.lnk"; a path without a separator
    // is already the name.
    const std::string name = nSlash == std::string::npos ? path : path.substr(nSlash + 1);
    return RecentFolderPath() + "\\" + name + ".lnk";
}

std::string ShortcutTargetPath(const std::string& link) {
    platform::ShellLinkFields fields;
    return platform::ReadShellLink(link.c_str(), fields) ? fields.target : std::string();
}

} // namespace testing_support
