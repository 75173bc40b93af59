// Reading a launch-list file: one entry per line, in file order.
#pragma once

#include "listfile/launch_list.h"

#include <cstddef>
#include <vector>

// The entries of a list file given as its bytes, whatever its length and its
// lines' lengths, by the line rules of list files (list_lines.h). A UTF-8
// byte order mark at the start is dropped; a line that is not UTF-8 is read
// in the system's 8-bit code page. A file that begins with a UTF-16 byte
// order mark (FF FE or FE FF) is UTF-16 in that byte order, read by the
// same line rules. A line that begins with ";" is an entry turned off
// (entry_line.h). Entries come in the program's code page.
std::vector<CLaunchEntry> DecodeListFile(const char* pBytes, size_t nLength);

// Opens the file for reading and reads it whole, so that a caller changes
// nothing until every entry is in hand. Throws CFileException (naming the
// path) when the file cannot be opened or read.
std::vector<CLaunchEntry> ReadListFile(const char* pszPath);
