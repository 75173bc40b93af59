/*
 * Turns the command line's decimal seconds into whole milliseconds and back, in integer
 * arithmetic, so no floating-point error enters. ParseSecondsText has IsNumberText check the whole
 * text first and then reads its digits unchecked.
 */
#include "launcher/run_options.h"

BOOL IsNumberText(const char* pszText) {
    int nPoints = 0;
    int nDigits = 0;
    for (const char* p = pszText; *p != '\0'; ++p) {
        if (*p == '.') {
            ++nPoints;
        } else if (*p >= '0' && *p <= '9') {
            ++nDigits;
        } else {
            return FALSE;
        }
    }
    return nPoints <= 1 && nDigits > 0;
}

// Milliseconds are kept (rounded at a fourth decimal).
BOOL ParseSecondsText(const char* pszText, DWORD& dwMs) {
    if (!IsNumberText(pszText)) {
        return FALSE;
    }
    const char* p = pszText;
    unsigned long long ullMs = 0;
    for (; *p != '\0' && *p != '.'; ++p) {
        ullMs = ullMs * 10 + static_cast<unsigned>(*p - '0') * 1000ull;
        // Tested after each digit, so a long row of digits is refused before ullMs can overflow.
        // "3601" goes 3000, 36000, 360000, 3601000 and fails at the last.
        if (ullMs > kMaxOptionSeconds * 1000ull) {
            return FALSE;
        }
    }
    static const unsigned kScale[] = {100, 10, 1};
    if (*p == '.') {
        ++p;
    }
    for (int nDecimal = 0; *p != '\0'; ++p, ++nDecimal) {
        unsigned nDigit = static_cast<unsigned>(*p - '0');
        // "1.2345" adds 200, 30 and 4 to 1000, and the fourth decimal, 5, rounds up to 1235.
        if (nDecimal < 3) {
            ullMs += nDigit * kScale[nDecimal];
        } else if (nDecimal == 3 && nDigit >= 5) {
            ++ullMs;
        }
    }
    // Checked again because decimals can pass the limit: "3600.001" gives 3600001.
    if (ullMs > kMaxOptionSeconds * 1000ull) {
        return FALSE;
    }
    dwMs = static_cast<DWORD>(ullMs);
    return TRUE;
}

CString SecondsText(DWORD dwMs) {
    CString strText = FormatText("%lu", static_cast<unsigned long>(dwMs / 1000));
    if (DWORD dwPart = dwMs % 1000) {
        CString strPart = FormatText(".%03lu", static_cast<unsigned long>(dwPart));
        int nLength = strPart.GetLength();
        // Stops at the latest on a digit other than 0, as dwPart is not 0 here: ".250" becomes
        // ".25".
        while (strPart.GetAt(nLength - 1) == '0') {
            --nLength;
        }
        strText += strPart.Left(nLength);
    }
    return strText;
}
