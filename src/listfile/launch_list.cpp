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
    if (nIndex == -1) {
        nIndex = GetCount();
    }
    if (nIndex < 0 || nIndex > GetCount()) {
        return -1;
    }
    m_entries.insert(m_entries.begin() + nIndex, CLaunchEntry{strText, FALSE});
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
    m_entries[Place(nIndex)].strText = std::move(strText);
    return TRUE;
}

BOOL CLaunchList::SetTurnedOff(int nIndex, BOOL bTurnedOff) {
    if (!IsEntry(nIndex)) {
        return FALSE;
    }
    m_entries[Place(nIndex)].bTurnedOff = bTurnedOff;
    return TRUE;
}

void CLaunchList::Load(std::vector<CLaunchEntry> entries) {
    m_entries.swap(entries);
}
