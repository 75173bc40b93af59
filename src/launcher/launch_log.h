// The launch log of a Run: one block per entry the Run tried to start, the
// command line started and the value the start returned, and an empty line
// ("Launching : <command line>, Return value is : <value> (OK if above 32)");
// the block of an entry left out because its program was running ("Skipping
// : <entry>, already running") or because it is turned off ("Skipping :
// <entry>, turned off"); a stopped Run's log ends with the block "Stopped :
// <n> of <m> entries". CR LF line ends, UTF-8 without a byte order mark. The
// words of the blocks and the log's numbered name are handed in by whoever
// makes the log (the program takes them from its string table).
#pragma once

#include "framework/cstdiofile.h"
#include "framework/cstring.h"

#include <memory>
#include <vector>

// The words of a log, each a printf-style format with LF line ends.
struct LaunchLogTexts {
    CString strLaunched;     // an entry's block: its command line (%s), its value (%u)
    CString strSkipped;      // an entry left out as running: the entry (%s)
    CString strTurnedOff;    // an entry left out as turned off: the entry (%s)
    CString strStopped;      // a stopped Run's last block: entries tried (%d), entries (%d)
    CString strNumberedName; // the name of a log beside one another copy holds: its number (%d)
};

class CLaunchLog {
public:
    // Creates the log anew, empty, to be written in these words; throws
    // CFileException, also for a log marked read-only, which some platforms
    // let an administrator replace.
    CLaunchLog(const char* pszPath, const LaunchLogTexts& texts);

    // Writes the block and hands it to Windows before returning, so a full
    // disk shows at this block; throws CFileException. The block is whole
    // however long the command line.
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
    LaunchLogTexts m_texts;
};

// Creates the log of one Run at the first of these places (the log's path in
// each folder that may take it, in order) where it can be created; a missing
// folder is made first. Where another running copy of the program holds the
// log open, the first free numbered name beside it is taken instead
// (QNZAR_10-2.LOG, -3, ...); any other failure (no right to write, a
// read-only log, a folder in the way) goes on to the next place. strPath gets
// the path of the log made; null, with strPath empty, when no place took it.
std::unique_ptr<CLaunchLog> CreateLaunchLog(const std::vector<CString>& places,
                                            const LaunchLogTexts& texts, CString& strPath);
