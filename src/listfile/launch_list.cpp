/*
 * Keeps the launch entries in one vector whose order is the list order. Positions shift as entries
 * are inserted, removed or moved, while an entry's id stays with it, so FindId can turn a
 * remembered id back into a current index. Insert, Load and Adopt all draw ids from the same
 * counter, which is why an id from before a load does not match a newly loaded entry.
 */
#include "listfile/launch_list.h"

#include <algorithm>
#include <utility>

int CLaunchList::Find(const CString& strText) const {
    for (int i = 0; i < GetCount(); ++i) {
        if (m_entries[Place(i)].strText == strText) {
            return i;
        }
    }
    return -1;
}

int CLaunchList::Insert(int nIndex, const CString& strText) {
    // This comes before the range check, which would otherwise refuse -1 as a negative place.
    if (nIndex == -1) {
        nIndex = GetCount();
    }
    if (nIndex < 0 || nIndex > GetCount()) {
        return -1;
    }
    CLaunchEntry entry;
    entry.strText = strText;
    entry.nId = NextId();
    m_entries.insert(m_entries.begin() + nIndex, std::move(entry));
    return nIndex;
}

BOOL CLaunchList::Remove(int nIndex) {
    if (!IsEntry(nIndex)) {
        return FALSE;
    }
    m_entries.erase(m_entries.begin() + nIndex);
    return TRUE;
}

BOOL CLaunchList::Move(int nFrom, int nTo) {
    if (!IsEntry(nFrom) || !IsEntry(nTo)) {
        return FALSE;
    }
    auto from = m_entries.begin() + nFrom;
    auto to = m_entries.begin() + nTo;
    // Each rotation covers just the span between the two places. With A B C D, Move(1, 3) rotates
    // B behind C and D to give A C D B; Move(3, 1) brings D in front of B to give A D B C.
    if (nFrom < nTo) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    return TRUE;
}

BOOL CLaunchList::Replace(int nIndex, CString strText) {
    if (!IsEntry(nIndex)) {
        return FALSE;
    }
    CLaunchEntry& entry = m_entries[Place(nIndex)];
    // The comparison has to precede the move below, which replaces the old text.
    if (entry.strText != strText) {
        entry.outcome = EntryOutcome::None;
        entry.nOutcomeValue = 0;
    }
    entry.strText = std::move(strText);
    return TRUE;
}

BOOL CLaunchList::SetTurnedOff(int nIndex, BOOL bTurnedOff) {
    if (!IsEntry(nIndex)) {
        return FALSE;
    }
    m_entries[Place(nIndex)].bTurnedOff = bTurnedOff;
    return TRUE;
}

int CLaunchList::FindId(UINT nId, int nHint) const {
    // A hint that has gone stale costs nothing but this test: the id decides, and the full scan
    // follows.
    if (IsEntry(nHint) && m_entries[Place(nHint)].nId == nId) {
        return nHint;
    }
    for (int i = 0; i < GetCount(); ++i) {
        if (m_entries[Place(i)].nId == nId) {
            return i;
        }
    }
    return -1;
}

void CLaunchList::SetOutcome(int nIndex, EntryOutcome outcome, UINT nValue) {
    if (IsEntry(nIndex)) {
        m_entries[Place(nIndex)].outcome = outcome;
        m_entries[Place(nIndex)].nOutcomeValue = nValue;
    }
}

void CLaunchList::ClearOutcomes() {
    for (CLaunchEntry& entry : m_entries) {
        entry.outcome = EntryOutcome::None;
        entry.nOutcomeValue = 0;
    }
}

void CLaunchList::Load(std::vector<CLaunchEntry> entries) {
    UINT nId = m_nNextId;
    for (CLaunchEntry& entry : entries) {
        entry.outcome = EntryOutcome::None;
        entry.nOutcomeValue = 0;
        entry.nId = nId++;
    }
    m_entries.swap(entries);
    m_nNextId = nId;
}

void CLaunchList::Adopt(CLaunchList&& other) {
    m_entries.swap(other.m_entries);
    // After the swap the other list holds this list's former entries, which are dropped here.
    // Unlike Load, Adopt leaves the outcomes as they came.
    other.m_entries.clear();
    for (CLaunchEntry& entry : m_entries) {
        entry.nId = NextId();
    }
}
