/*
 * The functions on views work on the text alone, without asking the system, and return views into
 * the caller's own characters, so a result lasts no longer than the string it was cut from. The
 * two on pointers ask the system for the attributes at that moment.
 */
#include "platform/path_parts.h"

#include <windows.h>

namespace platform {

std::string_view WithoutTrailingSeparators(std::string_view path) {
    while (path.size() > 3 && path.back() == '\\') {
        path.remove_suffix(1);
    }
    return path;
}

std::string_view FolderPart(std::string_view path) {
    size_t nSlash = path.rfind('\\');
    if (nSlash == std::string_view::npos) {
        return {};
    }
    // "C:" alone would be the drive's current folder.
    const bool bDriveRoot = nSlash == 2 && path[1] == ':';
    // For "C:\a.txt" the backslash is at 2, so three characters stay, "C:\"; for "C:\lists\a.txt"
    // it is at 8, giving "C:\lists".
    return path.substr(0, bDriveRoot ? nSlash + 1 : nSlash);
}

std::string_view FilePart(std::string_view path, std::string_view separators) {
    size_t nSeparator = path.find_last_of(separators);
    return nSeparator == std::string_view::npos ? path : path.substr(nSeparator + 1);
}

std::string_view FileTitle(std::string_view path) {
    std::string_view name = FilePart(path);
    size_t nDot = name.rfind('.');
    // "a.tar.gz" gives "a.tar", while ".profile", with its point at 0, stays whole.
    return nDot != std::string_view::npos && nDot > 0 ? name.substr(0, nDot) : name;
}

bool IsExistingFolder(const char* pszPath) {
    DWORD dwAttributes = ::GetFileAttributesA(pszPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES &&
           (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool PathExists(const char* pszPath) {
    return ::GetFileAttributesA(pszPath) != INVALID_FILE_ATTRIBUTES;
}

} // namespace platform
