/*
 * Keeps the launch list and its list box in step. Insertions, moves and edits go to the list
 * first, then to the box, and are undone in the list when the box refuses them. A whole new list
 * goes the other way: the box takes it first, and m_list adopts it only then.
 */
#include "dialog/launch_list_view.h"

#include "framework/cexception.h"
#include "listfile/entry_line.h"
#include "resource.h"

#include <deque>
#include <utility>

// The callback runs on a lookup's thread, so it only posts. m_box is declared before m_icons and
// so outlives it.
CLaunchListView::CLaunchListView() : m_icons([this] { m_box.PostToList(WM_ROWICONS); }) {}

void CLaunchListView::Attach(HWND hListBox) {
    m_box.MakeOwnerDrawList(hListBox, this);
    // Measure has to come before SetRowHeight, which takes the height worked out here.
    m_painter.Measure(hListBox);
    m_box.SetRowHeight(m_painter.GetRowHeight());
}

int CLaunchListView::Insert(int nIndex, const CString& strText) {
    int nPlace = m_list.Insert(nIndex, strText);
    if (nPlace < 0) {
        return nPlace;
    }
    int nShown = m_box.InsertString(nIndex, strText);
    if (nShown == LB_ERRSPACE || nShown == LB_ERR) {
        // Undone by nPlace, since nIndex is -1 for an entry put at the end.
        m_list.Remove(nPlace);
        throw CMemoryException();
    }
    return nPlace;
}

void CLaunchListView::Remove(int nIndex) {
    if (m_list.Remove(nIndex)) {
        m_box.DeleteString(nIndex);
    }
}

BOOL CLaunchListView::Move(int nFrom, int nTo) {
    if (!m_list.Move(nFrom, nTo)) {
        return FALSE;
    }
    // The moved entry is at its new place in the list by now.
    int nResult = m_box.MoveString(nFrom, nTo, ListFileLine(m_list.GetEntry(nTo)));
    if (nResult < 0) {
        // Swapped arguments undo the move: A B C D after Move(1, 3) is A C D B, and Move(3, 1)
        // gives A B C D again.
        m_list.Move(nTo, nFrom);
        if (nResult == LB_ERRSPACE) {
            throw CMemoryException();
        }
        return FALSE;
    }
    // A move onto its own place still goes through the box, but answers FALSE, so MoveEntry does
    // not mark the list changed.
    return nFrom != nTo;
}

void CLaunchListView::Replace(int nIndex, const CString& strText) {
    if (nIndex < 0 || nIndex >= m_list.GetCount()) {
        return;
    }
    CString strOld = m_list.GetText(nIndex);
    m_list.Replace(nIndex, strText);
    if (!ShowEntry(nIndex)) {
        m_list.Replace(nIndex, std::move(strOld));
        throw CMemoryException();
    }
}

void CLaunchListView::SetTurnedOff(int nIndex, BOOL bTurnedOff) {
    if (nIndex < 0 || nIndex >= m_list.GetCount()) {
        return;
    }
    const BOOL bWasTurnedOff = m_list.GetEntry(nIndex).bTurnedOff;
    m_list.SetTurnedOff(nIndex, bTurnedOff);
    if (!ShowEntry(nIndex)) {
        m_list.SetTurnedOff(nIndex, bWasTurnedOff);
        throw CMemoryException();
    }
}

BOOL CLaunchListView::ShowEntry(int nIndex) const {
    return m_box.SetString(nIndex, ListFileLine(m_list.GetEntry(nIndex))) >= 0;
}

void CLaunchListView::Clear() {
    m_list.Clear();
    m_box.ResetContent();
}

BOOL CLaunchListView::Load(std::vector<CLaunchEntry> entries) {
    CLaunchList loaded;
    loaded.Load(std::move(entries));
    // m_list is untouched so far, so a refusal can fill the box from it again.
    if (!ShowAll(loaded)) {
        ShowAll(m_list);
        return FALSE;
    }
    m_list.Adopt(std::move(loaded));
    return TRUE;
}

BOOL CLaunchListView::ShowAll(const CLaunchList& list) const {
    // An entry that is on is its own line; the lines of entries turned off
    // are made here, in a store that never moves them.
    std::deque<CString> turnedOffLines;
    // These pointers borrow the text of list and turnedOffLines, so both must stay unchanged until
    // ReplaceContent returns.
    std::vector<const char*> lines;
    lines.reserve(static_cast<size_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i) {
        const CLaunchEntry& entry = list.GetEntry(i);
        if (entry.bTurnedOff) {
            turnedOffLines.push_back(ListFileLine(entry));
            lines.push_back(turnedOffLines.back());
        } else {
            lines.push_back(entry.strText);
        }
    }
    return m_box.ReplaceContent(lines);
}
