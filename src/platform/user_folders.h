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

} // namespace platform
