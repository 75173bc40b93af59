/*
 * Gives the launcher's log this program's own wording from the string table, and works out the
 * log's path beside the program file.
 */
#include "dialog/program_log.h"

#include "framework/cfile.h"
#include "resource.h"

LaunchLogTexts ProgramLogTexts() {
    LaunchLogTexts texts;
    texts.strLaunched = LoadResourceString(IDS_LOGLINE);
    texts.strSkipped = LoadResourceString(IDS_LOGSKIPPED);
    texts.strTurnedOff = LoadResourceString(IDS_LOGTURNEDOFF);
    texts.strStopped = LoadResourceString(IDS_LOGSTOPPED);
    texts.strNumberedName = LoadResourceString(IDS_LOGFILENUMBERED);
    return texts;
}

CString LaunchLogPath(const char* pszAppPath) {
    return CFile::SiblingPath(pszAppPath, LoadResourceString(IDS_LOGFILE));
}

std::unique_ptr<CLaunchLog> CreateLaunchLog(const std::vector<CString>& places, CString& strPath) {
    // Three arguments pick the launcher's overload, so this does not call itself.
    return CreateLaunchLog(places, ProgramLogTexts(), strPath);
}
