#include "platform/running_programs.h"

#include <psapi.h>

#include <algorithm>

namespace platform {

namespace {

// The ids of every process, in a list that grows until it holds them all.
std::vector<DWORD> ProcessIds() {
    std::vector<DWORD> ids(512);
    for (;;) {
        DWORD cbNeeded = 0;
        DWORD cbList = static_cast<DWORD>(ids.size() * sizeof(DWORD));
        if (!::K32EnumProcesses(ids.data(), cbList, &cbNeeded)) {
            return {};
        }
        if (cbNeeded < cbList) {
            ids.resize(cbNeeded / sizeof(DWORD));
            return ids;
        }
        ids.resize(ids.size() * 2);
    }
}

// The identity of the process's program file; false when the process or its
// file cannot be read.
bool ImageIdentity(DWORD dwProcessId, FileIdentity& identity) {
    HANDLE hProcess = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, dwProcessId);
    if (hProcess == nullptr) {
        return false;
    }
    // Long paths of up to 32,767 characters are possible.
    std::vector<wchar_t> path(MAX_PATH);
    bool bNamed = false;
    for (;;) {
        DWORD nLength = static_cast<DWORD>(path.size());
        if (::QueryFullProcessImageNameW(hProcess, 0, path.data(), &nLength)) {
            bNamed = true;
            break;
        }
        if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || path.size() >= 32768) {
            break;
        }
        path.resize(path.size() * 2);
    }
    ::CloseHandle(hProcess);
    return bNamed && IdentifyFile(path.data(), identity);
}

} // namespace

std::vector<FileIdentity> RunningProgramFiles() {
    std::vector<FileIdentity> files;
    for (DWORD dwId : ProcessIds()) {
        FileIdentity identity;
        if (dwId != 0 && ImageIdentity(dwId, identity)) {
            files.push_back(identity);
        }
    }
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

} // namespace platform
