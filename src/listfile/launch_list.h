// CLaunchList: the launch list itself, its entries in list order, which is
// the order of the file and of launching. It knows no window: the dialog
// shows it in its list box, and the Run and Save as read it from here.
#pragma once

#include "framework/cstring.h"

#include <vector>

// What the last Run did with an entry.
enum class EntryOutcome {
    None,             // no Run since the entry came into the list
    Started,          // started: a value above 32
    SkippedRunning,   // left out: its program was running before the Run
    SkippedTurnedOff, // left out: turned off
    NotStarted,       // tried and did not start: the value tells why
    NotReached,       // the Run was stopped (or ended early) before it
};

// One entry of the launch list: its text (a path or a command line, in the
// program's code page), whether it is turned off (kept in the list, left out
// of every Run), and room for what the program comes to know of it.
struct CLaunchEntry {
    CString strText;
    BOOL bTurnedOff = FALSE;
    // What the last Run did with it, and the value its start returned.
    EntryOutcome outcome = EntryOutcome::None;
    UINT nOutcomeValue = 0;
    // Names the entry for as long as it is in the list, wherever it moves:
    // no other entry of the list has had it.
    UINT nId = 0;
};

class CLaunchList {
public:
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const CLaunchEntry& GetEntry(int nIndex) const { return m_entries[Place(nIndex)]; }
    const CString& GetText(int nIndex) const { return GetEntry(nIndex).strText; }

    // The first entry of this text; -1 when there is none.
    int Find(const CString& strText) const;

    // Puts a new entry of this text, on, at nIndex, the entries from there on
    // one place down; -1 (or the count) adds it at the end. Answers its
    // index, or -1 for a place the list does not have, changing nothing.
    int Insert(int nIndex, const CString& strText);

    // Takes entry nIndex out, the entries after it one place up; FALSE, with
    // nothing changed, when there is no such entry.
    BOOL Remove(int nIndex);

    // Moves entry nFrom to place nTo, the entries between closing up behind
    // it, with its state; FALSE when either is no entry. Needs no memory.
    BOOL Move(int nFrom, int nTo);

    // Gives entry nIndex a new text, its state kept; FALSE, with nothing
    // changed, when there is no such entry. A text moved in needs no memory. A text that differs
    // takes the last Run's outcome away: it was not that entry's.
    BOOL Replace(int nIndex, CString strText);

    // The index of the entry whose id this is, looked for at nHint first;
    // -1 when the list no longer holds it.
    int FindId(UINT nId, int nHint = -1) const;

    // Records what a Run did with entry nIndex; nothing for no such entry.
    void SetOutcome(int nIndex, EntryOutcome outcome, UINT nValue = 0);

    // Takes the last Run's outcome away from every entry.
    void ClearOutcomes();

    // Turns entry nIndex off or on; FALSE, with nothing changed, when there
    // is no such entry.
    BOOL SetTurnedOff(int nIndex, BOOL bTurnedOff);

    // Takes every entry out.
    void Clear() { m_entries.clear(); }

    // Replaces every entry by these, in order. Nothing changes when there is
    // not the memory for them.
    void Load(std::vector<CLaunchEntry> entries);

    // Replaces every entry by those of the other list, in order, each given
    // an id this list has not given before. Needs no memory.
    void Adopt(CLaunchList&& other);

private:
    // The next id to give; ids start at 1.
    UINT NextId() { return m_nNextId++; }

    static size_t Place(int nIndex) { return static_cast<size_t>(nIndex); }
    BOOL IsEntry(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }

    std::vector<CLaunchEntry> m_entries;
    UINT m_nNextId = 1;
};
