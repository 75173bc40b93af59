/*
 * Keeps a byte string in a std::string behind an interface of int lengths and positions. Lengths
 * count bytes, counts out of range are clamped instead of failing, and searches answer -1 when
 * nothing is found. GetBuffer lends the storage to C-style writers and ReleaseBuffer then settles
 * the length, as FormatText does.
 */
#include "framework/cstring.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

namespace {

// Brings a signed count into the range 0 to limit: with a limit of 5, -3 gives 0 and 9 gives 5.
size_t Clamp(int n, size_t limit) {
    if (n < 0) {
        return 0;
    }
    return static_cast<size_t>(n) < limit ? static_cast<size_t>(n) : limit;
}

} // namespace

CString::CString(const char* psz) {
    if (psz != nullptr) {
        m_data = psz;
    }
}

// The length decides, not a terminator, so zero bytes inside the range are kept.
CString::CString(const char* pch, int nLength) {
    if (pch != nullptr && nLength > 0) {
        m_data.assign(pch, static_cast<size_t>(nLength));
    }
}

CString::CString(int nRepeat, char ch)
    : m_data(nRepeat > 0 ? static_cast<size_t>(nRepeat) : 0, ch) {}

CString::CString(std::string_view text) : m_data(text) {}

BOOL CString::LoadString(UINT nID) {
    // Windows keeps string resources as UTF-16: asked for no buffer, it
    // hands out the resource itself, whatever its length, to be converted
    // with the ANSI code page as the ...A functions convert.
    const wchar_t* pResource = nullptr;
    int nUnits =
        ::LoadStringW(::GetModuleHandleA(nullptr), nID, reinterpret_cast<LPWSTR>(&pResource), 0);
    // A missing or empty string ends here, and the object keeps its former text.
    if (nUnits <= 0 || pResource == nullptr) {
        return FALSE;
    }
    // The first conversion only measures. nUnits counts no terminator, so nLength has none either
    // and the string is sized exactly.
    int nLength = ::WideCharToMultiByte(CP_ACP, 0, pResource, nUnits, nullptr, 0, nullptr, nullptr);
    if (nLength <= 0) {
        return FALSE;
    }
    std::string text(static_cast<size_t>(nLength), '\0');
    ::WideCharToMultiByte(CP_ACP, 0, pResource, nUnits, &text[0], nLength, nullptr, nullptr);
    m_data = std::move(text);
    return TRUE;
}

char* CString::GetBuffer(int nMinBufLength) {
    // An int cannot exceed this limit, so only a negative length is changed, to 0.
    size_t nNeeded = Clamp(nMinBufLength, static_cast<size_t>(-1) / 2);
    // The storage grows but is never cut, so the present text stays readable in the buffer. The
    // terminator has its own place after the requested length. The pointer holds only until the
    // string is next changed.
    if (m_data.size() < nNeeded) {
        m_data.resize(nNeeded);
    }
    return &m_data[0];
}

void CString::ReleaseBuffer(int nNewLength) {
    // A negative length means the writer left a terminated text: it is cut at the first zero byte.
    if (nNewLength < 0) {
        m_data.resize(std::strlen(m_data.c_str()));
    } else {
        // The length can only shrink here; one beyond the buffer is held to the buffer's size.
        m_data.resize(Clamp(nNewLength, m_data.size()));
    }
}

CString& CString::operator=(const char* psz) {
    if (psz == nullptr) {
        m_data.clear();
    } else {
        m_data = psz;
    }
    return *this;
}

CString& CString::operator+=(const char* psz) {
    if (psz != nullptr) {
        m_data += psz;
    }
    return *this;
}

CString& CString::operator+=(const CString& str) {
    m_data += str.m_data;
    return *this;
}

CString& CString::operator+=(char ch) {
    m_data += ch;
    return *this;
}

int CString::Find(char ch) const {
    size_t nPos = m_data.find(ch);
    return nPos == std::string::npos ? -1 : static_cast<int>(nPos);
}

int CString::Find(const char* pszSub) const {
    // Null is searched for as empty text, which is found at position 0.
    size_t nPos = m_data.find(pszSub != nullptr ? pszSub : "");
    return nPos == std::string::npos ? -1 : static_cast<int>(nPos);
}

int CString::ReverseFind(char ch) const {
    size_t nPos = m_data.rfind(ch);
    return nPos == std::string::npos ? -1 : static_cast<int>(nPos);
}

CString CString::Left(int nCount) const {
    return CString(m_data.c_str(), static_cast<int>(Clamp(nCount, m_data.size())));
}

CString CString::Mid(int nFirst) const {
    // The full length is more than enough as a count; the other overload cuts it to what remains.
    return Mid(nFirst, GetLength());
}

CString CString::Mid(int nFirst, int nCount) const {
    size_t nStart = Clamp(nFirst, m_data.size());
    // The count is limited to what follows the start: on "abcde", Mid(3, 10) starts at 3 and takes
    // 2, giving "de". A start past the end gives an empty string.
    size_t nTake = Clamp(nCount, m_data.size() - nStart);
    return CString(m_data.c_str() + nStart, static_cast<int>(nTake));
}

CString CString::Right(int nCount) const {
    size_t nTake = Clamp(nCount, m_data.size());
    // On "abcde", Right(2) starts at 5 - 2 = 3 and gives "de".
    return CString(m_data.c_str() + (m_data.size() - nTake), static_cast<int>(nTake));
}

void CString::MakeLowerAscii() {
    for (char& ch : m_data) {
        // Only the bytes A to Z change, whatever the locale.
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
}

CString operator+(const CString& a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b) {
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b) {
    CString result(a);
    result += b;
    return result;
}

bool operator==(const CString& a, const CString& b) {
    return a.str() == b.str();
}

bool operator==(const CString& a, const char* b) {
    // A null pointer compares equal to an empty string.
    return a.str() == (b != nullptr ? b : "");
}

bool operator==(const char* a, const CString& b) {
    // With the operands swapped, this reaches the overload above, which handles null.
    return b == a;
}

bool operator!=(const CString& a, const CString& b) {
    return !(a == b);
}

bool operator!=(const CString& a, const char* b) {
    return !(a == b);
}

bool operator<(const CString& a, const CString& b) {
    // The order is by byte value, not by language: "Z" comes before "a".
    return a.str() < b.str();
}

CString LoadResourceString(UINT nID) {
    CString text;
    // The result can be ignored, because text is still empty if the load fails.
    text.LoadString(nID);
    return text;
}

CString FormatText(const char* pszFormat, ...) {
    va_list args;
    va_start(args, pszFormat);
    va_list argsCopy;
    // The measuring pass uses up args, so the writing pass needs a copy taken beforehand.
    va_copy(argsCopy, args);
    int nLength = std::vsnprintf(nullptr, 0, pszFormat, args);
    va_end(args);
    CString text;
    // Zero is an empty result and a negative value a formatting error; both give an empty string.
    if (nLength > 0) {
        // The size includes the terminator: 42 through "%d" measures 2, so 3 bytes are offered,
        // the last falling on the string's own terminator.
        std::vsnprintf(text.GetBuffer(nLength), static_cast<size_t>(nLength) + 1, pszFormat,
                       argsCopy);
        text.ReleaseBuffer(nLength);
    }
    va_end(argsCopy);
    return text;
}
