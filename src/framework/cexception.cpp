/*
 * Turns Windows error codes into thrown CFileException values and makes a failing new throw
 * CMemoryException. ThrowOsError picks the cause through OsErrorToCause and throws it together
 * with the raw code and the file name. The memory part works only once AfxInstallNewHandler has
 * run.
 */
#include "framework/cexception.h"

#include <new>

CFileException::CFileException(int cause, LONG lOsError, const char* pszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(pszFileName) {}

int CFileException::OsErrorToCause(LONG lOsError) {
    switch (lOsError) {
    case ERROR_SUCCESS:
        return none;
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_INVALID_DRIVE:
        return badPath;
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return accessDenied;
    case ERROR_INVALID_HANDLE:
        return invalidFile;
    case ERROR_CURRENT_DIRECTORY:
        return removeCurrentDir;
    case ERROR_CANNOT_MAKE:
        return directoryFull;
    case ERROR_SEEK:
    case ERROR_NEGATIVE_SEEK:
        return badSeek;
    case ERROR_SHARING_VIOLATION:
        return sharingViolation;
    case ERROR_LOCK_VIOLATION:
        return lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return diskFull;
    case ERROR_HANDLE_EOF:
        return endOfFile;
    // A code without a case, such as ERROR_NOT_READY, becomes generic; ThrowOsError still keeps
    // the raw number in m_lOsError.
    default:
        return generic;
    }
}

void CFileException::ThrowOsError(DWORD dwError, const char* pszFileName) {
    if (dwError == ERROR_SUCCESS) {
        dwError = ERROR_GEN_FAILURE;
    }
    LONG lOsError = static_cast<LONG>(dwError);
    throw CFileException(OsErrorToCause(lOsError), lOsError, pszFileName);
}

namespace {

// operator new calls its handler again after each return, so one that frees nothing must throw to
// end the loop.
void ThrowMemoryException() {
    throw CMemoryException();
}

} // namespace

void AfxInstallNewHandler() {
    std::set_new_handler(ThrowMemoryException);
}
