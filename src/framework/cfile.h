// CFile: a disk file opened through Windows, with no text translation.
// Opening, reading and writing report failures as CFileException; the
// destructor closes a file that is still open.
#pragma once

#include "framework/cexception.h"
#include "framework/cobject.h"
#include "framework/cstring.h"

class CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000, // others may read, not write
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000, // create the file, or cut an existing one to 0 bytes
    };

    // Opens the file or throws CFileException. Only a regular disk file is
    // accepted: a directory, a device name (NUL, CON, COM1, ...) or a pipe is
    // refused, devices before anything is opened.
    CFile(const char* pszFileName, UINT nOpenFlags);
    ~CFile() override;

    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Reads up to nCount bytes; answers how many were read, 0 at the end.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Writes all nCount bytes; a failed or short write throws (diskFull).
    virtual void Write(const void* lpBuf, UINT nCount);
    // Pushes what was written to the disk.
    virtual void Flush();
    // Closes the file; a failure to close throws after the handle is gone.
    virtual void Close();

    ULONGLONG GetLength() const;
    const CString& GetFilePath() const { return m_strFileName; }
    BOOL IsOpen() const { return m_hFile != INVALID_HANDLE_VALUE; }

    // TRUE for names Windows treats as devices wherever they stand in a
    // path ("NUL", "c:\\x\\com1.txt", "\\\\.\\pipe\\p").
    static BOOL IsDeviceName(const char* pszFileName);

    // TRUE when a file stands at the path: not a directory, not a device.
    static BOOL IsExistingFile(const char* pszPath);

    // The full path Windows makes of the name; FALSE when it makes none.
    static BOOL GetFullPath(const char* pszFileName, CString& strFull);

    // The file pszName in the directory of pszPath: pszPath up to and with
    // its last backslash, then the name; the bare name when pszPath holds
    // no backslash (or is null).
    static CString SiblingPath(const char* pszPath, const char* pszName);

    // The text after the last backslash of the path, or the whole path
    // when it holds none.
    static CString FilePart(const char* pszPath);

    HANDLE m_hFile = INVALID_HANDLE_VALUE;

protected:
    // Throws the CFileException that matches the last Windows error.
    [[noreturn]] void ThrowLastError() const;
    // Closes the handle without reporting anything (for destructors).
    void Abort();

private:
    CString m_strFileName;
};
