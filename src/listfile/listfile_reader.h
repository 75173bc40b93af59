// Reading a launch-list file: one entry per line, in file order.
#pragma once

#include "framework/cstdiofile.h"
#include "framework/cstring.h"

#include <vector>

// Reads every line of the text file as one entry, whatever its length: CR LF
// ends a line like LF, a CR elsewhere stays, Ctrl-Z ends the input, the text
// of a line ends at its first NUL, and a last line without its LF is an entry
// like the others. A UTF-8 byte order mark at the start is dropped; a line
// that is not UTF-8 is read in the system's 8-bit code page. A file that
// begins with a UTF-16 byte order mark (FF FE or FE FF) is UTF-16 in that
// byte order, read by the same line rules. Entries come in the program's
// code page. A read error throws CFileException.
std::vector<CString> ReadListEntries(CStdioFile& file);

// Opens the file for reading and reads it whole, so that a caller changes
// nothing until every entry is in hand. Throws CFileException (naming the
// path) when the file cannot be opened or read.
std::vector<CString> ReadListFile(const char* pszPath);
