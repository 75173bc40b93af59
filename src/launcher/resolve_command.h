// Turning one entry of the launch list into what Run starts, and the road it
// starts by.
#pragma once

#include "framework/cstring.h"

// How an entry starts.
enum class LaunchRoad {
    Program, // a program (or a program with arguments), started as a command line
    WinIni,  // a document whose opener WIN.INI [Extensions] names
    Shell,   // an existing file or folder with no such opener: the shell starts it
    Viewer,  // any other document: opened with notepad.exe
};

// A program (an entry ending like ".bat.pif.exe.com", in any letter case) is
// left as it is, but quoted when the whole entry names an existing file and
// holds a blank and no quote, so that exactly that file starts. Any other
// entry is a document: when WIN.INI [Extensions] names an opener for its last
// three characters, it becomes that opener followed by the entry; else an
// existing file or folder is left for the shell to start; else it becomes
// the default viewer's command (DefaultViewerCommand). WIN.INI is read anew at
// every call. Answers the road.
LaunchRoad ResolveCommand(CString& strEntry);

// The entry goes the program road: it ends like ".bat.pif.exe.com" (its
// last four characters, in any letter case, occur in that text).
bool IsProgramEntry(const CString& strEntry);

// "notepad.exe" followed by the document, quoted when it holds a blank and
// no quote: the command line of a document nobody else opens.
CString DefaultViewerCommand(const CString& strEntry);
