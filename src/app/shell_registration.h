// The program's entry in WIN.INI [Extensions] and its file type in the
// registry, through which the shell opens launch-list files with it.
#pragma once

#include "framework/cstring.h"

// "<path> ^.qzr"; a path that holds a blank is quoted so the shell can start it.
CString FormatOpenerEntry(const char* pszAppPath, const char* pszMarker, const char* pszExtension);

// Writes the entry and the file type for the program file at pszAppPath; a
// failure is not reported.
void RegisterListFileType(const char* pszAppPath);
