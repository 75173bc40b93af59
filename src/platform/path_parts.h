// The parts of a path as the program takes them apart, each rule written
// once: the folder, the file part and its title, the backslashes at the end,
// and whether something stands at the path. Paths are the system's, with
// backslashes between their parts.
#pragma once

#include <string_view>

namespace platform {

// The path without the backslashes at its end; no path is cut below three
// characters, so a drive's root keeps its own ("C:\").
std::string_view WithoutTrailingSeparators(std::string_view path);

// The folder that holds the item the path names: the path before its last
// backslash, but "C:\" for an item at the root of a drive; empty when the
// path holds no backslash.
std::string_view FolderPart(std::string_view path);

// The text after the last of the separators (the backslash, or those given:
// "\\/" for the slash too), or the whole path when it holds none.
std::string_view FilePart(std::string_view path, std::string_view separators = "\\");

// The file part without its extension, from its last point on: "work" for
// C:\lists\work.qzr. A name whose only point is its first keeps it.
std::string_view FileTitle(std::string_view path);

// TRUE when a folder stands at the path.
bool IsExistingFolder(const char* pszPath);

// TRUE when the system finds anything at the path: a file, a folder, a device.
bool PathExists(const char* pszPath);

} // namespace platform
