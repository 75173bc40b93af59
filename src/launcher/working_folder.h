// The folder a started program works in: its own folder for a program, the
// document's folder for a document's opener, never the launcher's own
// current folder (which file dialogs and the way the launcher was started
// decide).
#pragma once

#include "framework/cstring.h"

// The folder that holds the file or folder named by the path, as a full path
// ("c:\\" for an item at the root of a drive); empty when Windows makes no
// full path of it. A trailing backslash names the folder itself, whose
// folder is the one that holds it.
CString ContainingFolder(const CString& strPath);

// The full path of the existing file of that name, ".exe" added to a name
// without extension, looked for as Windows looks for the program of a
// command line: the launcher's folder, the current folder, the system
// folders, PATH. Empty when there is none (a folder, a device, nothing).
CString FindProgramFile(const CString& strName);

// The program file a command line starts, found as Windows finds it: the
// quoted name when the line begins with a quote, else the shortest text up
// to a blank (or the whole line) that names a program file, ".exe" added to
// a name without extension, looked for in the program's folder, the current
// folder, the system folders and PATH. Empty when none is found.
CString CommandProgramFile(const CString& strCommandLine);

// The folder of the program file the command line starts; empty when that
// file cannot be found.
CString ProgramFolder(const CString& strCommandLine);

// The folder of a document that an opener is started for: the document's
// folder when it exists, else the folder of the opener's program file, else
// empty.
CString DocumentFolder(const CString& strDocument, const CString& strOpenerCommand);
