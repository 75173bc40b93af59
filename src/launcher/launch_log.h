// The launch log, QNZAR_10.LOG in the program's directory: one block per
// entry Run tried to start, "Launching : <command line>, Return value is :
// <value> (OK if above 32)" and an empty line, or "Skipping : <entry>,
// already running" and an empty line for an entry left out because its
// program was running; CR LF line ends, UTF-8 without a byte order mark.
#pragma once

#include "framework/cstdiofile.h"
#include "framework/cstring.h"

// The log's path: the directory of the program file at pszAppPath (nothing
// when it names none) and the log's file name.
CString LaunchLogPath(const char* pszAppPath);

// One block as it goes to the text-mode file (LF line ends), whole however
// long the command line.
CString FormatLogBlock(const char* pszCommandLine, UINT nValue);

// The block of an entry left out because its program was already running.
CString FormatSkippedBlock(const char* pszEntry);

class CLaunchLog {
public:
    // Creates the log anew, empty; throws CFileException, also for a log
    // marked read-only, which some platforms let an administrator replace.
    explicit CLaunchLog(const char* pszPath);

    // Writes the block and hands it to Windows before returning, so a full
    // disk shows at this block; throws CFileException.
    void WriteBlock(const char* pszCommandLine, UINT nValue);

    // Writes the block of an entry left out as running, in the same way.
    void WriteSkipped(const char* pszEntry);

    void Close() { m_file.Close(); }

private:
    static const char* RefuseReadOnly(const char* pszPath);
    void WriteText(CString strBlock);

    CStdioFile m_file;
};
