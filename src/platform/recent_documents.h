// Windows' recent documents, which the program's entries in the taskbar and
// the Start menu offer: a list file opened or saved goes there. The shell
// takes its time over each (under Wine 8 about 75 ms, 250 ms the first), so
// the additions are made one after another on a thread of their own, and
// the window never waits for them. They may be held until the window has
// been shown, so that the shell's start on that thread does not slow the
// window's.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

namespace platform {

// As SHAddToRecentDocs(SHARD_PATHA, pszPath), on the calling thread;
// nothing when shell32 cannot be loaded.
void AddToRecentDocs(const char* pszPath);

class CRecentDocuments {
public:
    CRecentDocuments();
    // Waits a while for the additions still to be made; those the shell
    // has not made by then are made or dropped as the thread fares.
    ~CRecentDocuments();

    CRecentDocuments(const CRecentDocuments&) = delete;
    CRecentDocuments& operator=(const CRecentDocuments&) = delete;

    // Adds the file at the full path to the recent documents, after the
    // additions asked before it; returns at once.
    void Add(const char* pszPath);

    // From Hold on, additions wait until Release (or a Wait) lets them be made.
    void Hold();
    void Release() const;

    // Makes the additions held, and waits until every addition asked for has
    // been made, or nMilliseconds have passed; TRUE when none is left.
    BOOL Wait(DWORD nMilliseconds) const;

private:
    struct Queue;
    static DWORD WINAPI ThreadProc(LPVOID pParam);
    // Starts the thread for the additions waiting, unless it runs.
    void StartAdding() const;

    std::shared_ptr<Queue> m_pQueue; // shared with the thread, which may outlive this object
};

} // namespace platform
