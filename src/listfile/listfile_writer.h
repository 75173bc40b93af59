// Writing a launch list: each entry, then one LF; nothing else.
#pragma once

#include "framework/cfile.h"
#include "framework/cstring.h"
#include "listfile/launch_list.h"

// Writes the list's entries, each as its list-file line (a turned-off entry
// after a ";"), to a file opened without text translation, in UTF-8 without
// a byte order mark. Whole lines are gathered into large writes; a failed or
// short write throws CFileException.
void WriteListEntries(CFile& file, const CLaunchList& list);
