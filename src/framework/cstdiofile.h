// CStdioFile: a CFile for writing text, buffered: every LF written goes to
// the file as CR LF. Text files are read as bytes through CFile, by the
// rules of whoever reads them.
#pragma once

#include "framework/cfile.h"

#include <vector>

class CStdioFile : public CFile {
public:
    CStdioFile(const char* pszFileName, UINT nOpenFlags);
    // Writes out what is still buffered; errors there are lost, so writers
    // call Flush or Close themselves.
    ~CStdioFile() override;

    // Writes the text, each LF as CR LF.
    void WriteString(const char* pszText);

    // Translated writes through the buffer.
    void Write(const void* lpBuf, UINT nCount) override;
    void Flush() override;
    void Close() override;
    // Hands what is buffered to Windows, without forcing it to the disk, so
    // that a write failure shows at once.
    void FlushWriteBuffer();

private:
    void PutRaw(char ch);

    std::vector<char> m_buffer;
    size_t m_nWritten = 0; // bytes waiting in the write buffer
};
