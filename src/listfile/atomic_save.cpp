#include "listfile/atomic_save.h"

#include "framework/cfile.h"
#include "listfile/listfile_writer.h"
#include "platform/code_pages.h"

#include <cwchar>
#include <string>

namespace {

// The target must be a file we may replace. Windows itself refuses to write a
// read-only file, but an administrator under some platforms is let through,
// so the attribute is checked here.
void RefuseTarget(const char* pszPath) {
    if (CFile::IsDeviceName(pszPath)) {
        CFileException::ThrowOsError(ERROR_ACCESS_DENIED, pszPath);
    }
    DWORD dwAttributes = ::GetFileAttributesA(pszPath);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES) {
        return; // a new file; a bad path fails when the temporary file is made
    }
    if (dwAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) {
        CFileException::ThrowOsError(ERROR_ACCESS_DENIED, pszPath);
    }
}

std::string DirectoryOf(const char* pszPath) {
    CString strFull;
    if (!CFile::GetFullPath(pszPath, strFull)) {
        CFileException::ThrowOsError(::GetLastError(), pszPath);
    }
    int nSlash = strFull.ReverseFind('\\');
    if (nSlash < 0) {
        CFileException::ThrowOsError(ERROR_BAD_PATHNAME, pszPath);
    }
    return strFull.Left(nSlash + 1).str();
}

// Creates an empty temporary file of a name of its own in the directory and
// answers its path. The name is asked for in UTF-16: the ...A form answers
// into MAX_PATH bytes, which a UTF-8 path of fewer characters can overrun,
// and then hands back a path cut short.
std::string MakeTempFile(const std::string& strDirectory, const char* pszPath) {
    std::wstring directory = platform::ToWide(strDirectory.data(), strDirectory.size());
    wchar_t szTemp[MAX_PATH] = {};
    if (::GetTempFileNameW(directory.c_str(), L"qzr", 0, szTemp) == 0) {
        // A directory too long for a temporary name fails without an error code.
        DWORD dwError = ::GetLastError();
        CFileException::ThrowOsError(
            dwError != ERROR_SUCCESS ? dwError : ERROR_FILENAME_EXCED_RANGE, pszPath);
    }
    return platform::FromWide(szTemp, wcslen(szTemp));
}

// Removes the temporary file unless it became the target.
class CTempFileGuard {
public:
    explicit CTempFileGuard(const char* pszName) : m_strName(pszName) {}
    ~CTempFileGuard() {
        if (!m_bKept) {
            ::DeleteFileA(m_strName.c_str());
        }
    }
    CTempFileGuard(const CTempFileGuard&) = delete;
    CTempFileGuard& operator=(const CTempFileGuard&) = delete;

    void Keep() { m_bKept = true; }

private:
    std::string m_strName;
    bool m_bKept = false;
};

} // namespace

void SaveListFile(const char* pszPath, const CLaunchList& list) {
    RefuseTarget(pszPath);

    std::string strTemp = MakeTempFile(DirectoryOf(pszPath), pszPath);
    const char* szTemp = strTemp.c_str();
    CTempFileGuard guard(szTemp);
    try {
        CFile file(szTemp, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive);
        WriteListEntries(file, list);
        file.Flush();
        file.Close();
    } catch (const CFileException& e) {
        throw CFileException(e.m_cause, e.m_lOsError, pszPath);
    }
    // The file must be closed before the rename (some platforms refuse to
    // replace with an open file).
    if (!::MoveFileExA(szTemp, pszPath, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        CFileException::ThrowOsError(::GetLastError(), pszPath);
    }
    guard.Keep();
}
