// The per-user file type of launch-list files in the registry, through which
// current shells open a .qzr file with the program.
#pragma once

#include <windows.h>

#include <vector>

#include "framework/cstring.h"

// One default value of a key under the classes root.
struct RegistryRow {
    CString strKey;
    CString strValue;
};

// The keys of the type for the program file at pszAppPath: the extension
// naming the type, its description, icon, and its Open and Run commands.
std::vector<RegistryRow> ListFileTypeRows(const char* pszAppPath);

// Writes each row under the classes key hRoot that does not hold its value
// exactly (a REG_SZ of that text and its NUL); failures are silent. TRUE when
// a value was written.
BOOL WriteChangedRows(HKEY hRoot, const std::vector<RegistryRow>& rows);

// Writes the type for the current user and, where the system's merged view
// of the classes does not show it (Wine keeps the per-user classes out of
// that view), through that view as well. Tells the shell once when anything
// changed; TRUE then.
BOOL RegisterListFileClass(const char* pszAppPath);
