// An entry that begins with a program followed by its arguments, as a user
// types it: c:\tools\x.exe --profile work, "c:\my tools\x.exe" a b,
// cmd /c echo hi.
#pragma once

#include "framework/cstring.h"

// The program an entry begins with, and the command line that starts it.
struct ProgramCall {
    CString strProgramFile; // the full path of the program file
    CString strCommandLine; // the entry without blanks before it, its program
                            // part quoted when it holds blanks
};

// Finds the program the entry begins with: its quoted first part, or else
// the longest text up to a blank (or the whole entry) that names a program
// file (".exe", ".com", ".bat", ".cmd", ".pif"; ".exe" added to a name
// without extension), looked for where Windows looks for the program of a
// command line. The longest, not the shortest as Windows tries them, so
// c:\my programs\tool.exe --x never starts a c:\my.exe beside the folder;
// nor does a blank inside the name of an existing folder end the program
// (c:\my docs\gone.txt). False when the entry begins with no program file.
bool FindProgramCall(const CString& strEntry, ProgramCall& call);

// The text inside the quotes that the entry begins with (up to the end
// when the closing quote is missing); false when it does not begin with a
// quote. Blanks before the quote are passed over.
bool QuotedFirstPart(const CString& strEntry, CString& strPart);
