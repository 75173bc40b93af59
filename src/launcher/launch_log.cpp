#include "launcher/launch_log.h"

#include "resource.h"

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

void CLaunchLog::WriteBlock(const char* pszCommandLine, UINT nValue) {
    m_file.WriteString(FormatLogBlock(pszCommandLine, nValue));
    m_file.FlushWriteBuffer();
}
