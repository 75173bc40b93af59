// Turning one entry of the launch list into the command line Run starts.
#pragma once

#include "framework/cstring.h"

// A program (an entry ending like ".bat.pif.exe.com", in any letter case) is
// left as it is. Any other entry is a document: it becomes the opener that
// WIN.INI [Extensions] names for its last three characters ("notepad.exe"
// when none) followed by the entry, quoted when it holds a blank and no quote.
// WIN.INI is read anew at every call.
void ResolveCommand(CString& strEntry);
