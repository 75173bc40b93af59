// Where the program's help is: the help file and the help page, both beside
// the program file, whatever the current directory.
#pragma once

#include "framework/cstring.h"

// The help file's name (string IDS_HELPFILE) in the directory of the program
// file (the application path); the bare name when that path has no directory.
CString HelpFilePath();

// The help page's name (string IDS_HELPPAGE) in the same directory.
CString HelpPagePath();
