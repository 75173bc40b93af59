#include "launcher/launch_log.h"

#include "platform/code_pages.h"
#include "resource.h"

namespace {

// The most logs of one folder that copies of the program write at once.
constexpr int kMostNumberedLogs = 99;

// The failure of a file another process holds open for writing.
bool IsHeldElsewhere(const CFileException& e) {
    return e.m_lOsError == ERROR_SHARING_VIOLATION || e.m_lOsError == ERROR_LOCK_VIOLATION;
}

// The log's own path for nNumber 1, else the numbered name beside it.
CString NumberedLogPath(const CString& strPlace, int nNumber) {
    if (nNumber == 1) {
        return strPlace;
    }
    return CFile::SiblingPath(strPlace,
                              FormatText(LoadResourceString(IDS_LOGFILENUMBERED), nNumber));
}

// Makes the folder of the path when it is missing; a failure shows when the
// log is created there.
void MakeFolderOf(const CString& strPath) {
    CString strFolder = strPath.Left(strPath.ReverseFind('\\'));
    if (!strFolder.IsEmpty() && ::GetFileAttributesA(strFolder) == INVALID_FILE_ATTRIBUTES) {
        ::CreateDirectoryA(strFolder, nullptr);
    }
}

} // namespace

CString LaunchLogPath(const char* pszAppPath) {
    return CFile::SiblingPath(pszAppPath, LoadResourceString(IDS_LOGFILE));
}

CString FormatLogBlock(const char* pszCommandLine, UINT nValue) {
    CString strFormat = LoadResourceString(IDS_LOGLINE);
    return FormatText(strFormat, pszCommandLine, nValue);
}

const char* CLaunchLog::RefuseReadOnly(const char* pszPath) {
    DWORD dwAttributes = ::GetFileAttributesA(pszPath);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY)) {
        CFileException::ThrowOsError(ERROR_ACCESS_DENIED, pszPath);
    }
    return pszPath;
}

CLaunchLog::CLaunchLog(const char* pszPath)
    : m_file(RefuseReadOnly(pszPath), CFile::modeCreate | CFile::modeWrite) {}

CString FormatSkippedBlock(const char* pszEntry) {
    CString strFormat = LoadResourceString(IDS_LOGSKIPPED);
    return FormatText(strFormat, pszEntry);
}

CString FormatTurnedOffBlock(const char* pszEntry) {
    CString strFormat = LoadResourceString(IDS_LOGTURNEDOFF);
    return FormatText(strFormat, pszEntry);
}

void CLaunchLog::WriteBlock(const char* pszCommandLine, UINT nValue) {
    WriteText(FormatLogBlock(pszCommandLine, nValue));
}

void CLaunchLog::WriteSkipped(const char* pszEntry) {
    WriteText(FormatSkippedBlock(pszEntry));
}

void CLaunchLog::WriteTurnedOff(const char* pszEntry) {
    WriteText(FormatTurnedOffBlock(pszEntry));
}

void CLaunchLog::WriteStopped(int nTried, int nCount) {
    WriteText(FormatText(LoadResourceString(IDS_LOGSTOPPED), nTried, nCount));
}

void CLaunchLog::WriteText(CString strBlock) {
    if (platform::ProgramCodePage() != CP_UTF8) {
        // A system that keeps its 8-bit code page for the program still
        // gets a UTF-8 log.
        std::string text = platform::ConvertCodePage(strBlock.str(), CP_ACP, CP_UTF8);
        strBlock = CString(text.data(), static_cast<int>(text.size()));
    }
    m_file.WriteString(strBlock);
    m_file.FlushWriteBuffer();
}

std::unique_ptr<CLaunchLog> CreateLaunchLog(const std::vector<CString>& places, CString& strPath) {
    strPath.Empty();
    for (const CString& strPlace : places) {
        if (strPlace.IsEmpty()) {
            continue;
        }
        MakeFolderOf(strPlace);
        for (int nNumber = 1; nNumber <= kMostNumberedLogs; ++nNumber) {
            CString strTry = NumberedLogPath(strPlace, nNumber);
            try {
                auto pLog = std::make_unique<CLaunchLog>(strTry);
                strPath = strTry;
                return pLog;
            } catch (const CFileException& e) {
                if (!IsHeldElsewhere(e)) {
                    break;
                }
            }
        }
    }
    return nullptr;
}
