#include "launcher/launch_log.h"

#include "platform/code_pages.h"
#include "platform/path_parts.h"

namespace {

// The most logs of one folder that copies of the program write at once.
constexpr int kMostNumberedLogs = 99;

// The failure of a file another process holds open for writing.
bool IsHeldElsewhere(const CFileException& e) {
    return e.m_lOsError == ERROR_SHARING_VIOLATION || e.m_lOsError == ERROR_LOCK_VIOLATION;
}

// The log's own path for nNumber 1, else the numbered name beside it.
CString NumberedLogPath(const CString& strPlace, const LaunchLogTexts& texts, int nNumber) {
    if (nNumber == 1) {
        return strPlace;
    }
    return CFile::SiblingPath(strPlace, FormatText(texts.strNumberedName, nNumber));
}

// Makes the folder of the path when it is missing; a failure shows when the
// log is created there.
void MakeFolderOf(const CString& strPath) {
    CString strFolder(platform::FolderPart(strPath.str()));
    if (!strFolder.IsEmpty() && !platform::PathExists(strFolder)) {
        ::CreateDirectoryA(strFolder, nullptr);
    }
}

} // namespace

const char* CLaunchLog::RefuseReadOnly(const char* pszPath) {
    DWORD dwAttributes = ::GetFileAttributesA(pszPath);
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_READONLY)) {
        CFileException::ThrowOsError(ERROR_ACCESS_DENIED, pszPath);
    }
    return pszPath;
}

CLaunchLog::CLaunchLog(const char* pszPath, const LaunchLogTexts& texts)
    : m_file(RefuseReadOnly(pszPath), CFile::modeCreate | CFile::modeWrite), m_texts(texts) {}

void CLaunchLog::WriteBlock(const char* pszCommandLine, UINT nValue) {
    WriteText(FormatText(m_texts.strLaunched, pszCommandLine, nValue));
}

void CLaunchLog::WriteSkipped(const char* pszEntry) {
    WriteText(FormatText(m_texts.strSkipped, pszEntry));
}

void CLaunchLog::WriteTurnedOff(const char* pszEntry) {
    WriteText(FormatText(m_texts.strTurnedOff, pszEntry));
}

void CLaunchLog::WriteStopped(int nTried, int nCount) {
    WriteText(FormatText(m_texts.strStopped, nTried, nCount));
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

std::unique_ptr<CLaunchLog> CreateLaunchLog(const std::vector<CString>& places,
                                            const LaunchLogTexts& texts, CString& strPath) {
    strPath.Empty();
    for (const CString& strPlace : places) {
        if (strPlace.IsEmpty()) {
            continue;
        }
        MakeFolderOf(strPlace);
        for (int nNumber = 1; nNumber <= kMostNumberedLogs; ++nNumber) {
            CString strTry = NumberedLogPath(strPlace, texts, nNumber);
            try {
                auto pLog = std::make_unique<CLaunchLog>(strTry, texts);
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
