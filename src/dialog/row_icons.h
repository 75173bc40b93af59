// CRowIcons: the icons of the list's rows, kept per entry and size for the
// rows that were drawn, the least recently drawn let go beyond a few
// hundred. A row whose icon is not known yet asks for it and is drawn with a
// placeholder; the lookup (icon_lookup.h) finds it off the window's thread
// and tells of it through the callback, then TakeResults brings it in.
#pragma once

#include "framework/cstring.h"
#include "launcher/icon_lookup.h"

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class CRowIcons {
public:
    // notify: as CIconLookup's, on a lookup's thread (it only posts).
    explicit CRowIcons(std::function<void()> notify);

    // The icon of the entry at nSize pixels; null while it is looked up (a
    // lookup is asked for the first time).
    const EntryIcon* Find(const CString& strEntry, int nSize);

    // Takes the lookups' results in; answers the entries whose icons came.
    std::vector<CString> TakeResults();

    // Lets every icon go (the size changed), and the lookups not yet made.
    void Clear();

    // From Hold on, lookups wait until Release: the window is shown first,
    // before the lookups' threads start (they load the shell).
    void Hold();
    void Release();

private:
    struct Kept {
        BOOL bFound = FALSE;
        EntryIcon icon;
        std::list<std::string>::iterator place; // in m_drawn
    };
    static std::string Key(const CString& strEntry, int nSize);
    void Request(const CString& strEntry, int nSize);
    void LetGoOldest();

    std::function<void()> m_notify;
    std::unique_ptr<CIconLookup> m_pLookup; // made at the first lookup
    std::unordered_map<std::string, Kept> m_kept;
    std::list<std::string> m_drawn; // the keys, the last drawn first
    BOOL m_bHeld = FALSE;
    std::vector<std::pair<CString, int>> m_held; // asked for while held, in order
};
