// Saving a launch list so that the old file is never lost.
#pragma once

#include "framework/cexception.h"
#include "framework/cstring.h"
#include "listfile/launch_list.h"

// Writes the list's entries, each as its list-file line, to a temporary
// file in the target's directory, flushes and closes it, then puts it in the
// target's place in one rename. On any failure the temporary file is
// removed, the target keeps every byte it had, and CFileException is thrown
// naming pszPath. A directory, a device name or a read-only file is refused
// as the target before anything is written.
void SaveListFile(const char* pszPath, const CLaunchList& list);
