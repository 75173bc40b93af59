// CStdioFile: a CFile in text mode, buffered. Written text has every LF
// turned into CR LF; read text has every CR LF turned into LF (a CR elsewhere
// stays) and ends at the first Ctrl-Z. A CStdioFile is used either for
// reading or for writing, not both.
#pragma once

#include "framework/cfile.h"

#include <vector>

class CStdioFile : public CFile {
public:
    CStdioFile(const char* pszFileName, UINT nOpenFlags);
    // Writes out what is still buffered; errors there are lost, so writers
    // call Flush or Close themselves.
    ~CStdioFile() override;

    // Reads the next line, of any length, without its line end. Answers FALSE
    // when the input has ended and no character was left to read.
    BOOL ReadString(CString& rString);
    // Before the first read: skips the nCount bytes when the file begins with
    // exactly them (a byte order mark) and answers TRUE; else reads nothing.
    BOOL SkipLeadingBytes(const char* pBytes, size_t nCount);
    // Reads up to nCount bytes as they stand in the file, with no text rule
    // (for text in a wider encoding); answers the number read, 0 at the end.
    UINT ReadRaw(void* lpBuf, UINT nCount);
    // Writes the text, each LF as CR LF.
    void WriteString(const char* pszText);

    // Translated reads and writes through the buffer.
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Flush() override;
    void Close() override;
    // Hands what is buffered to Windows, without forcing it to the disk, so
    // that a write failure shows at once.
    void FlushWriteBuffer();

private:
    // The next translated character, or -1 at the end of the input.
    int GetChar();
    int PeekRaw();
    BOOL FillBuffer();
    void PutRaw(char ch);

    std::vector<char> m_buffer;
    size_t m_nReadPos = 0; // next unread byte of the read buffer
    size_t m_nReadEnd = 0; // bytes in the read buffer
    size_t m_nWritten = 0; // bytes waiting in the write buffer
    BOOL m_bEnded = FALSE;
};
