// The launch log, QNZAR_10.LOG in the program's directory: one block per
// entry Run tried to start, "Launching : <command line>, Return value is :
// <value> (OK if above 32)" and an empty line, or "Skipping : <entry>,
// already running" and an empty line for an entry left out because its
// program was running, "Skipping : <entry>, turned off" and an empty line
// for an entry turned off; a stopped Run's log ends with "Stopped : <n> of
// <m> entries" and an empty line. CR LF line ends, UTF-8 without a byte
// order mark.
#pragma once

#include "framework/cstdiofile.h"
#include "framework/cstring.h"

#include <memory>
#include <vector>

// The log's path: the directory of the program file at pszAppPath (nothing
// when it names none) and the log's file name.
CString LaunchLogPath(const char* pszAppPath);

// One block as it goes to the text-mode file (LF line ends), whole however
// long the command line.
CString FormatLogBlock(const char* pszCommandLine, UINT nValue);

// The block of an entry left out because its program was already running.
CString FormatSkippedBlock(const char* pszEntry);

// The block of an entry left out because it is turned off.
CString FormatTurnedOffBlock(const char* pszEntry);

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

    // Writes the block of an entry left out as turned off, in the same way.
    void WriteTurnedOff(const char* pszEntry);

    // Writes the last block of a stopped Run: nTried of its nCount entries
    // were started, tried or left out.
    void WriteStopped(int nTried, int nCount);

    void Close() { m_file.Close(); }

private:
    static const char* RefuseReadOnly(const char* pszPath);
    void WriteText(CString strBlock);

    CStdioFile m_file;
};

// Creates the log of one Run at the first of these places (the log's path in
// each folder that may take it, in order) where it can be created; a missing
// folder is made first. Where another running copy of the program holds the
// log open, the first free numbered name beside it is taken instead
// (QNZAR_10-2.LOG, -3, ...); any other failure (no right to write, a
// read-only log, a folder in the way) goes on to the next place. strPath gets
// the path of the log made; null, with strPath empty, when no place took it.
std::unique_ptr<CLaunchLog> CreateLaunchLog(const std::vector<CString>& places, CString& strPath);
