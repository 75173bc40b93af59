// The class library's exceptions. They are thrown by value and caught by
// reference: catch (const CFileException& e).
#pragma once

#include "framework/cobject.h"
#include "framework/cstring.h"

class CException : public CObject {};

// Raised when memory runs out: the program's allocations never come back empty.
class CMemoryException : public CException {};

class CFileException : public CException {
public:
    enum Cause {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = generic, LONG lOsError = -1,
                            const char* pszFileName = nullptr);

    // Maps a Windows error code (GetLastError) to a cause.
    static int OsErrorToCause(LONG lOsError);

    // Throws the exception for a Windows error code. Some calls fail without
    // setting an error; theirs must still not read as "none".
    [[noreturn]] static void ThrowOsError(DWORD dwError, const char* pszFileName);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// Installs the allocation-failure handler: a failing new throws CMemoryException.
void AfxInstallNewHandler();
