/*
 * Finds the code pages in use and converts text between them, with UTF-16 as the middle step. Both
 * conversion functions call the Windows API twice, first for the size and then for the text. A
 * conversion that Windows refuses gives an empty string, not an exception.
 */
#include "platform/code_pages.h"

namespace platform {

namespace {

const UINT kWestern = 1252;

} // namespace

UINT ProgramCodePage() {
    return ::GetACP();
}

UINT LegacyAnsiCodePage() {
    DWORD nCodePage = 0;
    // With LOCALE_RETURN_NUMBER the value is written as a binary DWORD, yet the buffer size is
    // still counted in WCHARs: 4 / 2 = 2.
    int nGot =
        ::GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                         reinterpret_cast<LPWSTR>(&nCodePage), sizeof nCodePage / sizeof(WCHAR));
    // A locale that has no ANSI code page of its own reports 0, which would otherwise be taken for
    // CP_ACP.
    if (nGot == 0 || nCodePage == 0 || nCodePage == CP_UTF8 || !::IsValidCodePage(nCodePage)) {
        return kWestern;
    }
    return nCodePage;
}

std::wstring ToWide(const char* pch, size_t nLength, UINT nCodePage) {
    std::wstring wide;
    // Windows treats a length of zero as an error, so empty text skips the call. With an explicit
    // length no closing NUL is counted in the result.
    int nWide = nLength == 0 ? 0
                             : ::MultiByteToWideChar(nCodePage, 0, pch, static_cast<int>(nLength),
                                                     nullptr, 0);
    if (nWide > 0) {
        wide.resize(static_cast<size_t>(nWide));
        ::MultiByteToWideChar(nCodePage, 0, pch, static_cast<int>(nLength), &wide[0], nWide);
    }
    return wide;
}

std::string FromWide(const wchar_t* pwch, size_t nLength, UINT nCodePage) {
    std::string text;
    int nBytes = nLength == 0 ? 0
                              : ::WideCharToMultiByte(nCodePage, 0, pwch, static_cast<int>(nLength),
                                                      nullptr, 0, nullptr, nullptr);
    if (nBytes > 0) {
        text.resize(static_cast<size_t>(nBytes));
        ::WideCharToMultiByte(nCodePage, 0, pwch, static_cast<int>(nLength), &text[0], nBytes,
                              nullptr, nullptr);
    }
    return text;
}

std::string ConvertCodePage(const std::string& text, UINT nFrom, UINT nTo) {
    // Equal code pages return the bytes untouched; a trip through UTF-16 could replace malformed
    // ones.
    if (nFrom == nTo) {
        return text;
    }
    std::wstring wide = ToWide(text.data(), text.size(), nFrom);
    return FromWide(wide.data(), wide.size(), nTo);
}

} // namespace platform
