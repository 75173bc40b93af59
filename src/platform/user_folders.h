// The user's own folders, found without loading shell32 at every start:
// under Wine, loading it for SHGetFolderPathA made each start about 40 ms
// slower, and the session's environment names the folder already.
#pragma once

#include <string>

namespace platform {

// The user's roaming application data folder (CSIDL_APPDATA), without a
// trailing backslash; "" when the user has none. Taken from the APPDATA
// variable of the environment when it holds a full path, else from shell32.
std::string AppDataFolder();

// The path with the variables of the environment it names (%SystemRoot%,
// %APPDATA%, ...) put in; the path as it is when they cannot be.
std::wstring WithVariablesExpanded(const std::wstring& path);

} // namespace platform
