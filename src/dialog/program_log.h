// The launch log as this program names and words it: its file name beside
// the program file and the words of its blocks, from the string table, for
// the launcher's log (launcher/launch_log.h).
#pragma once

#include "launcher/launch_log.h"

// The words of the log's blocks and its numbered name (IDS_LOGLINE,
// IDS_LOGSKIPPED, IDS_LOGSTOPPED, IDS_LOGFILENUMBERED).
LaunchLogTexts ProgramLogTexts();

// The log's path beside the program file at pszAppPath: the directory of
// that path and the log's file name (IDS_LOGFILE); the bare name when the
// path names no directory (or is null).
CString LaunchLogPath(const char* pszAppPath);

// Creates the log of one Run at the first of the places that takes it, in
// the program's words (see the launcher's CreateLaunchLog).
std::unique_ptr<CLaunchLog> CreateLaunchLog(const std::vector<CString>& places, CString& strPath);
