// Turning one entry of the launch list into what Run starts: the road it
// starts by, the command line or item started, the program file and the
// working folder, worked out once for the start and for the running check.
#pragma once

#include "framework/cstring.h"

// How an entry starts.
enum class LaunchRoad {
    Program,  // a program (or a program with arguments), started as a command line
    WinIni,   // a document whose opener WIN.INI [Extensions] names
    Shell,    // an existing file or folder with no such opener: the shell starts it
    Viewer,   // a document opened with notepad.exe
    Link,     // a link (https:, mailto:, ms-settings:, ...): the shell opens it
    NotFound, // the entry names nothing that exists: nothing starts
};

// What an entry starts.
struct ResolvedCommand {
    CString strEntry; // the entry as the list holds it
    LaunchRoad road = LaunchRoad::NotFound;
    CString strCommand;     // the command line (Program, WinIni, Viewer), the
                            // item or link the shell starts, or the entry
    CString strProgramFile; // on the program road, the full path of the
                            // program file started; else (or when it is not
                            // found) empty
    CString strFolder;      // the folder the start works in; empty for none
};

// Works out what the entry starts, in this order:
// - a link with a scheme of two letters or more (one letter is a drive):
//   the shell opens it as it stands;
// - an entry that ends like ".bat.pif.exe.com" (IsProgramEntry): started as
//   it stands, but quoted when the whole entry names an existing file and
//   holds a blank and no quote, so that exactly that file starts;
// - an entry naming an existing file or folder is a document: when WIN.INI
//   [Extensions] names an opener for its last three characters, it becomes
//   that opener followed by the entry; else the shell starts it;
// - an entry that begins with a program followed by its arguments
//   (FindProgramCall): that program with them;
// - an entry whose quoted first part names an existing document: the
//   document road as above, taken by the entry as it stands;
// - anything else names nothing: nothing starts.
// A program works in its own folder, a document's opener in the document's
// folder (else the opener's own), and the shell is handed the entry's
// folder. WIN.INI is read anew at every call.
ResolvedCommand ResolveCommand(const CString& strEntry);

// The entry goes the program road: it ends like ".bat.pif.exe.com" (its
// last four characters, in any letter case, occur in that text).
bool IsProgramEntry(const CString& strEntry);

// "notepad.exe" followed by the document, quoted when it holds a blank and
// no quote: the command line of a document nobody else opens.
CString DefaultViewerCommand(const CString& strEntry);
