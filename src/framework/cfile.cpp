/*
 * Opens, reads, writes and closes disk files through Win32 handles and turns failures into
 * CFileException. The constructor refuses empty names, devices and directories before CreateFileA,
 * then checks what kind of object the handle reached. m_hFile holds INVALID_HANDLE_VALUE while
 * nothing is open, which Flush, Close and Abort test before touching it.
 */
#include "framework/cfile.h"

#include "platform/path_parts.h"

#include <string>

namespace {

DWORD DesiredAccess(UINT nOpenFlags) {
    // The low two bits form one number: modeRead is 0 and has no bit to test, and the unused value
    // 3 also reads.
    switch (nOpenFlags & 0x3) {
    case CFile::modeWrite:
        return GENERIC_WRITE;
    case CFile::modeReadWrite:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

DWORD ShareMode(UINT nOpenFlags) {
    // Compared as a whole, since shareDenyRead (0x30) contains the bits of both shareExclusive
    // (0x10) and shareDenyWrite (0x20).
    switch (nOpenFlags & 0x70) {
    case CFile::shareExclusive:
        return 0;
    case CFile::shareDenyWrite:
        return FILE_SHARE_READ;
    case CFile::shareDenyRead:
        return FILE_SHARE_WRITE;
    case CFile::shareDenyNone:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return FILE_SHARE_READ;
    }
}

} // namespace

BOOL CFile::GetFullPath(const char* pszFileName, CString& strFull) {
    // The sizing call counts the closing NUL, the filling call does not: "C:\a.txt" needs 9, then
    // gives 8. A second result of nNeeded or more means the path no longer fits.
    DWORD nNeeded = ::GetFullPathNameA(pszFileName, 0, nullptr, nullptr);
    if (nNeeded == 0) {
        return FALSE;
    }
    DWORD nLength = ::GetFullPathNameA(pszFileName, nNeeded,
                                       strFull.GetBuffer(static_cast<int>(nNeeded)), nullptr);
    if (nLength == 0 || nLength >= nNeeded) {
        strFull.ReleaseBuffer(0);
        return FALSE;
    }
    strFull.ReleaseBuffer(static_cast<int>(nLength));
    return TRUE;
}

BOOL CFile::IsExistingFile(const char* pszPath) {
    DWORD dwAttributes = ::GetFileAttributesA(pszPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES &&
           (dwAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 && !IsDeviceName(pszPath);
}

CString CFile::SiblingPath(const char* pszPath, const char* pszName) {
    CString strPath(pszPath);
    // For "C:\dir\a.txt" the last backslash is at 6, so Left(7) keeps "C:\dir\". Without one, -1 +
    // 1 keeps nothing.
    return strPath.Left(strPath.ReverseFind('\\') + 1) + pszName;
}

CString CFile::FilePart(const char* pszPath) {
    return CString(platform::FilePart(pszPath != nullptr ? pszPath : ""));
}

BOOL CFile::IsDeviceName(const char* pszFileName) {
    // Windows resolves a reserved device name to "\\.\NAME", in any directory
    // and with any extension; a path that starts so names a device too.
    CString strFull;
    return GetFullPath(pszFileName, strFull) && strFull.Left(4) == "\\\\.\\";
}

CFile::CFile(const char* pszFileName, UINT nOpenFlags) : m_strFileName(pszFileName) {
    if (m_strFileName.IsEmpty()) {
        CFileException::ThrowOsError(ERROR_INVALID_NAME, m_strFileName);
    }
    // A device may block or answer nonsense: never open one.
    if (IsDeviceName(m_strFileName)) {
        CFileException::ThrowOsError(ERROR_ACCESS_DENIED, m_strFileName);
    }
    DWORD dwAttributes = ::GetFileAttributesA(m_strFileName);
    // A failed query is no error yet: modeCreate may be about to make the file, and otherwise
    // CreateFileA reports why it cannot open.
    if (dwAttributes != INVALID_FILE_ATTRIBUTES && (dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CFileException::ThrowOsError(ERROR_ACCESS_DENIED, m_strFileName);
    }

    DWORD dwCreation = (nOpenFlags & modeCreate) ? CREATE_ALWAYS : OPEN_EXISTING;
    m_hFile = ::CreateFileA(m_strFileName, DesiredAccess(nOpenFlags), ShareMode(nOpenFlags),
                            nullptr, dwCreation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_hFile == INVALID_HANDLE_VALUE) {
        ThrowLastError();
    }
    // A pipe or a device reached some other way (a Unix FIFO, a link).
    if (::GetFileType(m_hFile) != FILE_TYPE_DISK) {
        // The destructor does not run when a constructor throws, so the handle must be closed
        // here.
        Abort();
        CFileException::ThrowOsError(ERROR_ACCESS_DENIED, m_strFileName);
    }
}

CFile::~CFile() {
    Abort();
}

UINT CFile::Read(void* lpBuf, UINT nCount) {
    DWORD nRead = 0;
    if (nCount == 0) {
        return 0;
    }
    if (!::ReadFile(m_hFile, lpBuf, nCount, &nRead, nullptr)) {
        DWORD dwError = ::GetLastError();
        // Reading at the end can also arrive as a failure with this code; it counts as 0 bytes,
        // not as an error.
        if (dwError == ERROR_HANDLE_EOF) {
            return 0;
        }
        CFileException::ThrowOsError(dwError, m_strFileName);
    }
    return nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount) {
    DWORD nWritten = 0;
    if (nCount == 0) {
        return;
    }
    if (!::WriteFile(m_hFile, lpBuf, nCount, &nWritten, nullptr)) {
        ThrowLastError();
    }
    // WriteFile can succeed with fewer bytes written; that is reported as a full disk.
    if (nWritten != nCount) {
        CFileException::ThrowOsError(ERROR_DISK_FULL, m_strFileName);
    }
}

void CFile::Flush() {
    if (m_hFile != INVALID_HANDLE_VALUE && !::FlushFileBuffers(m_hFile)) {
        ThrowLastError();
    }
}

void CFile::Close() {
    if (m_hFile == INVALID_HANDLE_VALUE) {
        return;
    }
    HANDLE hFile = m_hFile;
    // Cleared before CloseHandle, so that if the close fails and throws, the destructor does not
    // close the same handle again.
    m_hFile = INVALID_HANDLE_VALUE;
    if (!::CloseHandle(hFile)) {
        ThrowLastError();
    }
}

ULONGLONG CFile::GetLength() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(m_hFile, &size)) {
        ThrowLastError();
    }
    return static_cast<ULONGLONG>(size.QuadPart);
}

// Call it directly after the failing function, before another Windows call can replace the
// thread's last error.
void CFile::ThrowLastError() const {
    CFileException::ThrowOsError(::GetLastError(), m_strFileName);
}

void CFile::Abort() {
    if (m_hFile != INVALID_HANDLE_VALUE) {
        ::CloseHandle(m_hFile);
        m_hFile = INVALID_HANDLE_VALUE;
    }
}
