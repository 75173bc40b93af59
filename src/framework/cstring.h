// CString: the class library's text value, 8-bit Windows characters.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

class CString {
public:
    CString() = default;
    CString(const char* psz); // a null pointer gives the empty string
    CString(const char* pch, int nLength);
    CString(int nRepeat, char ch);
    explicit CString(std::string_view text);

    int GetLength() const { return static_cast<int>(m_data.size()); }
    bool IsEmpty() const { return m_data.empty(); }
    void Empty() { m_data.clear(); }

    operator const char*() const { return m_data.c_str(); }
    const char* GetString() const { return m_data.c_str(); }
    char GetAt(int nIndex) const { return m_data[static_cast<size_t>(nIndex)]; }

    // Loads string resource nID of the program, whole whatever its length.
    // A missing or empty one leaves the string as it was and answers FALSE.
    BOOL LoadString(UINT nID);

    // Direct access for Windows functions that fill a buffer: GetBuffer gives
    // room for at least nMinBufLength characters plus the terminator;
    // ReleaseBuffer takes the length given, or up to the first NUL when -1.
    char* GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);

    CString& operator=(const char* psz);
    CString& operator+=(const char* psz);
    CString& operator+=(const CString& str);
    CString& operator+=(char ch);

    int Find(char ch) const;
    int Find(const char* pszSub) const;
    int ReverseFind(char ch) const; // -1 when absent
    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;

    // Lowercases ASCII A to Z only; bytes from 0x80 up keep their case.
    void MakeLowerAscii();

    const std::string& str() const { return m_data; }

private:
    std::string m_data;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator<(const CString& a, const CString& b);

// String resource nID of the program, or the empty string when it is missing.
CString LoadResourceString(UINT nID);

// printf-style formatting into a string of whatever length the result needs.
// The format comes from the program (its string table), never from data.
CString FormatText(const char* pszFormat, ...);
