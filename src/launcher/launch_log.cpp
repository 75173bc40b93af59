#include "launcher/launch_log.h"

#include "platform/code_pages.h"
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

CString FormatSkippedBlock(const char* pszEntry) {
    CString strFormat = LoadResourceString(IDS_LOGSKIPPED);
    return FormatText(strFormat, pszEntry);
}

void CLaunchLog::WriteBlock(const char* pszCommandLine, UINT nValue) {
    WriteText(FormatLogBlock(pszCommandLine, nValue));
}

void CLaunchLog::WriteSkipped(const char* pszEntry) {
    WriteText(FormatSkippedBlock(pszEntry));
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
