// The application manifest of a program file (its RT_MANIFEST resource 1):
// read it, or give a copy of a program another one, and ask the code page a
// process of a manifest gets.
#pragma once

#include <windows.h>

#include <string>

namespace testing_support {

// The program file's manifest, or "" when it has none.
std::string ReadProgramManifest(const std::string& programPath);

// Replaces the program file's manifest with this one; false when it cannot.
bool WriteProgramManifest(const std::string& programPath, const std::string& manifest);

// The manifest with the element that makes UTF-8 the program's code page
// (activeCodePage) taken out, as systems before Windows 10 1903 read it.
std::string WithoutUtf8CodePage(const std::string& manifest);

// The code page (GetACP) of a process that carries this manifest, asked of a
// copy of code_page_probe.exe in the folder; 0 when it could not be asked.
UINT CodePageOfManifest(const std::string& manifest, const std::string& folder);

} // namespace testing_support
