#include "platform/file_identity.h"

namespace platform {

namespace {

// Reads the identity through an open handle and closes it.
bool IdentityOf(HANDLE hFile, FileIdentity& identity) {
    if (hFile == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    bool bRead = ::GetFileInformationByHandle(hFile, &info) != FALSE &&
                 (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    ::CloseHandle(hFile);
    if (bRead) {
        identity.dwVolumeSerial = info.dwVolumeSerialNumber;
        identity.dwIndexHigh = info.nFileIndexHigh;
        identity.dwIndexLow = info.nFileIndexLow;
    }
    return bRead;
}

// Attributes alone are asked for, and every kind of sharing allowed, so a
// running program's file opens too.
const DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

bool IdentifyFile(const char* pszPath, FileIdentity& identity) {
    if (pszPath == nullptr || pszPath[0] == '\0') {
        return false;
    }
    return IdentityOf(
        ::CreateFileA(pszPath, FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr),
        identity);
}

bool IdentifyFile(const wchar_t* pszPath, FileIdentity& identity) {
    if (pszPath == nullptr || pszPath[0] == L'\0') {
        return false;
    }
    return IdentityOf(
        ::CreateFileW(pszPath, FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr),
        identity);
}

} // namespace platform
