#include "framework/cstdiofile.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const size_t kBufferSize = 64 * 1024;
const char kCtrlZ = 0x1A;

} // namespace

CStdioFile::CStdioFile(const char* pszFileName, UINT nOpenFlags)
    : CFile(pszFileName, nOpenFlags), m_buffer(kBufferSize) {}

CStdioFile::~CStdioFile() {
    try {
        FlushWriteBuffer();
    } catch (const CFileException&) {
        // Nothing can be reported from a destructor.
    }
}

BOOL CStdioFile::FillBuffer() {
    if (m_bEnded) {
        return FALSE;
    }
    m_nReadPos = 0;
    m_nReadEnd = CFile::Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
    if (m_nReadEnd == 0) {
        m_bEnded = TRUE;
        return FALSE;
    }
    return TRUE;
}

int CStdioFile::PeekRaw() {
    if (m_nReadPos == m_nReadEnd && !FillBuffer()) {
        return -1;
    }
    return static_cast<unsigned char>(m_buffer[m_nReadPos]);
}

int CStdioFile::GetChar() {
    int ch = PeekRaw();
    if (ch < 0) {
        return -1;
    }
    if (ch == kCtrlZ) {
        // Nothing after a Ctrl-Z is ever read.
        m_bEnded = TRUE;
        m_nReadPos = m_nReadEnd;
        return -1;
    }
    ++m_nReadPos;
    if (ch == '\r' && PeekRaw() == '\n') {
        ++m_nReadPos;
        return '\n';
    }
    return ch;
}

BOOL CStdioFile::ReadString(CString& rString) {
    std::string line;
    BOOL bAny = FALSE;
    for (;;) {
        if (m_nReadPos == m_nReadEnd && !FillBuffer()) {
            break;
        }
        // Plain text is taken a run at a time; only CR, LF and Ctrl-Z need a look.
        const char* pBegin = m_buffer.data() + m_nReadPos;
        const char* pEnd = m_buffer.data() + m_nReadEnd;
        const char* p = pBegin;
        while (p < pEnd && *p != '\n' && *p != '\r' && *p != kCtrlZ) {
            ++p;
        }
        line.append(pBegin, p);
        m_nReadPos += static_cast<size_t>(p - pBegin);
        bAny = bAny || p > pBegin;
        if (p == pEnd) {
            continue;
        }
        int ch = GetChar();
        if (ch < 0) {
            break; // Ctrl-Z
        }
        bAny = TRUE;
        if (ch == '\n') {
            break;
        }
        line += static_cast<char>(ch); // a CR that ends no line
    }
    if (!bAny) {
        rString.Empty();
        return FALSE;
    }
    rString = CString(line.data(), static_cast<int>(line.size()));
    return TRUE;
}

BOOL CStdioFile::SkipLeadingBytes(const char* pBytes, size_t nCount) {
    if (m_nReadEnd == 0 && !FillBuffer()) {
        return FALSE;
    }
    if (m_nReadPos != 0 || m_nReadEnd < nCount ||
        std::memcmp(m_buffer.data(), pBytes, nCount) != 0) {
        return FALSE;
    }
    m_nReadPos = nCount;
    return TRUE;
}

UINT CStdioFile::ReadRaw(void* lpBuf, UINT nCount) {
    char* pOut = static_cast<char*>(lpBuf);
    UINT nDone = 0;
    while (nDone < nCount && (m_nReadPos < m_nReadEnd || FillBuffer())) {
        size_t nTake = std::min<size_t>(nCount - nDone, m_nReadEnd - m_nReadPos);
        std::memcpy(pOut + nDone, m_buffer.data() + m_nReadPos, nTake);
        m_nReadPos += nTake;
        nDone += static_cast<UINT>(nTake);
    }
    return nDone;
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount) {
    char* pOut = static_cast<char*>(lpBuf);
    UINT nDone = 0;
    for (int ch; nDone < nCount && (ch = GetChar()) >= 0; ++nDone) {
        pOut[nDone] = static_cast<char>(ch);
    }
    return nDone;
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
