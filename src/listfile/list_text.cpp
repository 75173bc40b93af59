/*
 * Converts between the bytes of a list file and the text the program holds. Each 8-bit line is
 * judged on its own: pure ASCII is taken as it is, well-formed UTF-8 is converted from UTF-8, and
 * anything else from the legacy code page, so one file may mix encodings. Encoding goes the other
 * way and always aims at UTF-8.
 */
#include "listfile/list_text.h"

#include "platform/code_pages.h"

namespace {

// What an odd last byte of UTF-16 text stands for.
const wchar_t kReplacementCharacter = 0xFFFD;

// TRUE when every byte is below 0x80: text that reads the same in every code page.
BOOL IsAscii(const char* pch, size_t nLength) {
    for (size_t i = 0; i < nLength; ++i) {
        if (static_cast<unsigned char>(pch[i]) >= 0x80) {
            return FALSE;
        }
    }
    return TRUE;
}

// TRUE for the second and later bytes of a UTF-8 sequence.
BOOL IsContinuation(unsigned char ch) {
    return (ch & 0xC0) == 0x80;
}

} // namespace

BOOL IsWellFormedUtf8(const char* pch, size_t nLength) {
    const auto* p = reinterpret_cast<const unsigned char*>(pch);
    size_t i = 0;
    while (i < nLength) {
        unsigned char ch = p[i];
        if (ch < 0x80) {
            ++i;
            continue;
        }
        size_t nTrail = 0;
        // The allowed range of the second byte rules out overlong forms,
        // surrogates and code points above U+10FFFF.
        unsigned char nLow = 0x80, nHigh = 0xBF;
        // C0 and C1 could only begin overlong forms, 80 to BF are continuation bytes without a
        // lead, and F5 upwards would pass U+10FFFF; all of them fall through to the refusal.
        if (ch >= 0xC2 && ch <= 0xDF) {
            nTrail = 1;
        } else if (ch >= 0xE0 && ch <= 0xEF) {
            nTrail = 2;
            // E0 80 80 is refused because E0 needs at least A0 next, and ED A0 80, a surrogate,
            // because ED allows at most 9F.
            nLow = ch == 0xE0 ? 0xA0 : 0x80;
            nHigh = ch == 0xED ? 0x9F : 0xBF;
        } else if (ch >= 0xF0 && ch <= 0xF4) {
            nTrail = 3;
            nLow = ch == 0xF0 ? 0x90 : 0x80;
            nHigh = ch == 0xF4 ? 0x8F : 0xBF;
        } else {
            return FALSE;
        }
        // The length test must come first, as it keeps the reads of p[i + 1] and the later bytes
        // inside the text. For E2 82 at the very end, two bytes are left and nTrail is 2, so the
        // sequence counts as cut short.
        if (nLength - i <= nTrail || p[i + 1] < nLow || p[i + 1] > nHigh) {
            return FALSE;
        }
        for (size_t k = 2; k <= nTrail; ++k) {
            if (!IsContinuation(p[i + k])) {
                return FALSE;
            }
        }
        i += nTrail + 1;
    }
    return TRUE;
}

CString DecodeListLine(const char* pch, size_t nLength, UINT nProgramCodePage,
                       UINT nLegacyCodePage) {
    if (IsAscii(pch, nLength)) {
        return CString(pch, static_cast<int>(nLength));
    }
    // A line ending in a lone E9 fails the UTF-8 test, since E9 announces two more bytes, and is
    // therefore read in the legacy code page.
    UINT nWrittenIn = IsWellFormedUtf8(pch, nLength) ? CP_UTF8 : nLegacyCodePage;
    std::string text =
        platform::ConvertCodePage(std::string(pch, nLength), nWrittenIn, nProgramCodePage);
    return CString(text.data(), static_cast<int>(text.size()));
}

std::wstring Utf16Units(const char* pBytes, size_t nLength, bool bBigEndian) {
    const auto* p = reinterpret_cast<const unsigned char*>(pBytes);
    std::wstring units;
    units.reserve(nLength / 2 + 1);
    size_t i = 0;
    // Comparing i + 1 with the length avoids subtracting from an unsigned zero when the text is
    // empty. The bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
    for (; i + 1 < nLength; i += 2) {
        unsigned nFirst = p[i];
        unsigned nSecond = p[i + 1];
        units +=
            static_cast<wchar_t>(bBigEndian ? (nFirst << 8) | nSecond : (nSecond << 8) | nFirst);
    }
    if (i < nLength) {
        units += kReplacementCharacter;
    }
    return units;
}

std::string EncodeListEntry(const CString& strEntry, UINT nProgramCodePage) {
    if (nProgramCodePage == CP_UTF8 ||
        IsAscii(strEntry, static_cast<size_t>(strEntry.GetLength()))) {
        return strEntry.str();
    }
    return platform::ConvertCodePage(strEntry.str(), nProgramCodePage, CP_UTF8);
}
