// Windows' recent documents as the tests see them: the shortcut the shell
// keeps for each in the user's Recent folder.
#pragma once

#include <string>

namespace testing_support {

// The user's Recent folder (CSIDL_RECENT), "" when the system names none.
std::string RecentFolderPath();

// Where the shell keeps the shortcut of the file at this path once it is a
// recent document: "<file name>.lnk" in the Recent folder.
std::string RecentShortcutPath(const std::string& path);

// The file the shortcut at this path starts, "" when it is no shortcut.
std::string ShortcutTargetPath(const std::string& link);

} // namespace testing_support
