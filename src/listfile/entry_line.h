// The line of one entry in a list file: the entry's text, after a ";" when
// the entry is turned off. A list written with a text editor turns an entry
// off the same way; every line that does not begin with ";" is an entry that
// is on, its text the whole line.
#pragma once

#include "framework/cstring.h"
#include "listfile/launch_list.h"

// The mark that begins the line of an entry turned off.
inline constexpr char kTurnedOffMark = ';';

// What comes before the entry's text in its line: the mark for an entry
// turned off, else nothing.
const char* ListFileMark(const CLaunchEntry& entry);

// The entry as a list file holds it, and as its list box shows it to other
// programs: its mark (ListFileMark), then its text.
CString ListFileLine(const CLaunchEntry& entry);

// The entry a line of a list file stands for: turned off, with the text
// after the mark, for a line that begins with the mark; else on, the line
// its text.
CLaunchEntry EntryOfListLine(CString strLine);

// TRUE when the text, as the line of an entry that is on, would read back as
// an entry turned off: an entry that is on never begins with the mark.
BOOL ReadsAsTurnedOff(const CString& strText);
