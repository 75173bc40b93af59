// The icons Explorer shows for files, folders, document types, shortcuts and
// links, at an exact size, so that a row drawn at any display scale shows
// them sharp. Each may take long (a path on a network that does not answer):
// call them off the window's thread, which needs COM set up. shell32 and
// shlwapi are loaded at the first use.
//
// Under Wine 8 the shell's own icon for every file is the same (index 0,
// even for a program with icons of its own), its shortcut icon shows the
// arrow alone, and it names no overlay for shortcuts; folders and the
// icon places of registered types are as on Windows. So a program's icon
// comes from its own icon resource, the shell's icons from the place it
// names for them, and the arrow from the shell's own resources.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace platform {

// An icon handle, destroyed with the last copy of it.
using IconHandle = std::shared_ptr<HICON__>;

// Takes the icon over: it is destroyed with the last copy; null stays null.
IconHandle OwnIcon(HICON hIcon);

// The first icon of the program file's icon resource at nSize pixels; null
// when the file has none (or is not there).
IconHandle ProgramFileIcon(const std::wstring& path, int nSize);

// The icon at this place ("file,index"; a negative index is a resource id)
// at nSize pixels; null when there is none.
IconHandle IconAt(const std::wstring& file, int nIndex, int nSize);

// Keeps icons by the place they come from, so that items of one type share
// one: answers the icon kept for the key, else the one make gives.
using IconReuse =
    std::function<IconHandle(const std::wstring& key, const std::function<IconHandle()>& make)>;

// The icon the shell shows for an existing file or folder: its type's icon,
// a folder's. Null when the shell knows the item not (it is not there).
// With reuse, an icon of a place the shell named before is not made again.
IconHandle ShellItemIcon(const std::wstring& path, int nSize, const IconReuse& reuse = nullptr);

// The icon the shell shows for files of this type (".txt"), whether or not
// one exists; null when the shell has none.
IconHandle ShellTypeIcon(const std::wstring& extension, int nSize);

// The icon of the program registered for links of this scheme ("https"),
// else the shell's icon of Internet shortcuts; null when there is neither.
IconHandle LinkIcon(const std::wstring& scheme, int nSize);

// The arrow the shell draws over the icon of a shortcut.
IconHandle ShortcutArrowIcon(int nSize);

// The system's warning sign.
IconHandle WarningIcon(int nSize);

// The system's icon of a program that has none of its own.
IconHandle ApplicationIcon(int nSize);

} // namespace platform
