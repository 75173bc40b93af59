// CIconLookup: finds the icons of entries on threads of its own, so that the
// window never waits for a file system (a path on a network that does not
// answer may take many seconds). It knows no window: whoever asks is told
// through a callback, on a lookup's thread, that results wait, and takes
// them on its own thread. The newest requests are served first (the rows
// drawn last); the oldest of too many are given back unserved.
#pragma once

#include "framework/cstring.h"
#include "launcher/entry_icon.h"

#include <functional>
#include <memory>
#include <vector>

class CIconLookup {
public:
    // notify runs on a lookup's thread when results wait to be taken, once
    // until they are taken; it only posts a message. It is not called once
    // the lookup is gone (a thread held up in a file system ends later, on
    // its own).
    explicit CIconLookup(std::function<void()> notify, int nThreads = 2);
    // Stops the lookups; waits a moment for their threads, no longer.
    ~CIconLookup();

    CIconLookup(const CIconLookup&) = delete;
    CIconLookup& operator=(const CIconLookup&) = delete;

    // Asks for the icon of the entry at nSize pixels.
    void Request(const CString& strEntry, int nSize);

    struct Result {
        CString strEntry;
        int nSize = 0;
        EntryIcon icon;
        BOOL bDropped = FALSE; // not looked up (too many waited): to be asked again
    };

    // The results that came since the last call, oldest first.
    std::vector<Result> TakeResults();

    // The requests not yet served: given back unserved (bDropped).
    void DropWaiting();

private:
    struct Shared;
    static void Serve(std::shared_ptr<Shared> pShared);

    std::shared_ptr<Shared> m_pShared;
    int m_nThreads;
    int m_nStarted = 0; // threads are made at the first requests
};
