// A file's identity, the same for every spelling of its path: another
// letter case, a short 8.3 name, "/" for "\", another drive mapped to the
// same folder.
#pragma once

#include <windows.h>

#include <tuple>

namespace platform {

struct FileIdentity {
    DWORD dwVolumeSerial = 0;
    DWORD dwIndexHigh = 0;
    DWORD dwIndexLow = 0;

    bool operator<(const FileIdentity& other) const {
        return std::tie(dwVolumeSerial, dwIndexHigh, dwIndexLow) <
               std::tie(other.dwVolumeSerial, other.dwIndexHigh, other.dwIndexLow);
    }
    bool operator==(const FileIdentity& other) const {
        return dwVolumeSerial == other.dwVolumeSerial && dwIndexHigh == other.dwIndexHigh &&
               dwIndexLow == other.dwIndexLow;
    }
};

// The identity of the existing file (not a folder) at the path, in the
// program's code page or in UTF-16; false when it cannot be read.
bool IdentifyFile(const char* pszPath, FileIdentity& identity);
bool IdentifyFile(const wchar_t* pszPath, FileIdentity& identity);

} // namespace platform
