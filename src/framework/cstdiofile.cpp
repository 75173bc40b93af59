/*
 * Collects text in a 64 KB buffer and passes it to CFile in blocks, with the line ends already
 * translated. Write feeds PutRaw, which empties the buffer when it is full; Flush and Close empty
 * it before the base class does its part.
 */
#include "framework/cstdiofile.h"

#include <string>

namespace {

const size_t kBufferSize = 64 * 1024;

} // namespace

CStdioFile::CStdioFile(const char* pszFileName, UINT nOpenFlags)
    : CFile(pszFileName, nOpenFlags), m_buffer(kBufferSize) {}

CStdioFile::~CStdioFile() {
    // This cannot be left to the base class: m_buffer is gone by the time the CFile destructor
    // runs.
    try {
        FlushWriteBuffer();
    } catch (const CFileException&) {
        // Nothing can be reported from a destructor.
    }
}

void CStdioFile::PutRaw(char ch) {
    if (m_nWritten == m_buffer.size()) {
        FlushWriteBuffer();
    }
    m_buffer[m_nWritten++] = ch;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount) {
    const char* pIn = static_cast<const char*>(lpBuf);
    for (UINT i = 0; i < nCount; ++i) {
        // Three bytes "ab\n" enter the buffer as four. A CR already in the text is kept, so
        // callers pass a bare LF.
        if (pIn[i] == '\n') {
            PutRaw('\r');
        }
        PutRaw(pIn[i]);
    }
}

void CStdioFile::WriteString(const char* pszText) {
    std::string text(pszText != nullptr ? pszText : "");
    Write(text.data(), static_cast<UINT>(text.size()));
}

void CStdioFile::FlushWriteBuffer() {
    if (m_nWritten == 0 || !IsOpen()) {
        return;
    }
    size_t nPending = m_nWritten;
    // Cleared before the write, so that if it throws, a later flush does not send the same bytes
    // again.
    m_nWritten = 0;
    CFile::Write(m_buffer.data(), static_cast<UINT>(nPending));
}

void CStdioFile::Flush() {
    FlushWriteBuffer();
    CFile::Flush();
}

void CStdioFile::Close() {
    try {
        FlushWriteBuffer();
    } catch (const CFileException&) {
        Abort();
        throw;
    }
    CFile::Close();
}
