// The program's code page and the system's older 8-bit one, and moving text
// between them and UTF-8. On Windows 10 1903 and later (and under Wine) the
// manifest makes UTF-8 the program's code page; on older systems the
// program keeps the system's 8-bit code page.
#pragma once

#include <windows.h>

#include <string>

namespace platform {

// The code page every ...A function of the program speaks (GetACP).
UINT ProgramCodePage();

// The 8-bit code page of the system's locale, the one programs without a
// UTF-8 manifest use: Windows-1252 for western locales, 1251 for Cyrillic
// ones. Windows-1252 where the locale names none, or names UTF-8.
UINT LegacyAnsiCodePage();

// Text of a code page as UTF-16, and back; CP_ACP is the program's own.
std::wstring ToWide(const char* pch, size_t nLength, UINT nCodePage = CP_ACP);
std::string FromWide(const wchar_t* pwch, size_t nLength, UINT nCodePage = CP_ACP);

// The text converted from one code page to another through UTF-16; a
// character the target cannot hold becomes the target's default character.
std::string ConvertCodePage(const std::string& text, UINT nFrom, UINT nTo);

} // namespace platform
