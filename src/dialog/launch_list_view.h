// CLaunchListView: the launch list and the list box that shows it, changed
// together, so that the box always shows the list as it is. The list is
// read from here, never from the box; the box keeps its own selection,
// keyboard, drag and menu, and holds each entry's list-file line (a
// turned-off entry's after a ";") for whoever reads them. Each row shows its
// entry's icon and what the last Run did with it (launch_list_rows.cpp).
#pragma once

#include "dialog/row_icons.h"
#include "dialog/row_painter.h"
#include "dialog/run_marks.h"
#include "framework/cownerdrawlistbox.h"
#include "framework/cstring.h"
#include "listfile/launch_list.h"

#include <vector>

class CLaunchListView : private COwnerDrawListBox::CRows {
public:
    CLaunchListView();

    // Binds the list box of this handle, made a drag list, to the list.
    void Attach(HWND hListBox);

    const CLaunchList& List() const { return m_list; }
    CDragListBox& Box() { return m_box; }

    // Puts the text in at nIndex (-1: at the end), an entry that is on, and
    // answers its index. A list box out of room is a memory shortage:
    // CMemoryException, nothing changed.
    int Insert(int nIndex, const CString& strText);

    // Takes entry nIndex out; nothing for an index the list does not have.
    void Remove(int nIndex);

    // Moves entry nFrom to place nTo and selects it there; TRUE when it
    // moved. Out of room: CMemoryException, every entry where it was.
    BOOL Move(int nFrom, int nTo);

    // Puts the text in place of entry nIndex, its state kept, and selects
    // it. Out of room: CMemoryException, the old text kept.
    void Replace(int nIndex, const CString& strText);

    // Turns entry nIndex off or on and selects it; nothing for an index the
    // list does not have. Out of room: CMemoryException, the state kept.
    void SetTurnedOff(int nIndex, BOOL bTurnedOff);

    // Takes every entry out.
    void Clear();

    // Replaces every entry by these, in order; FALSE, with the list as it
    // was, when the list box cannot hold them.
    BOOL Load(std::vector<CLaunchEntry> entries);

    // Draws the row the list box asks for (WM_DRAWITEM).
    void DrawRow(const DRAWITEMSTRUCT& item);

    // A Run numbered nRunId begins with the list as it stands: the marks of
    // the last Run go.
    void BeginRun(UINT nRunId);
    // On the Run's thread: one of the Run's reports.
    void RecordRun(UINT nRunId, const RunEvent& event);
    // The Run is over, as the summary says: every entry it tried, and those
    // it did not reach, show it.
    void EndRun(const RunSummary& summary);

    // From HoldIcons on, the icons of rows drawn are looked up only after
    // ReleaseIcons (each row shows its placeholder until then).
    void HoldIcons() { m_icons.Hold(); }
    void ReleaseIcons() { m_icons.Release(); }

    // What row nIndex shows, its icon as far as it is known.
    RowLook LookOf(int nIndex);

private:
    // Shows every entry of the list in the box; FALSE when it cannot hold them.
    BOOL ShowAll(const CLaunchList& list) const;
    // Shows entry nIndex of the list anew in the box, selected; FALSE when
    // the box has no room for it (it then shows the entry as before).
    BOOL ShowEntry(int nIndex) const;

    // The entry that row nIndex shows, when the list holds it there.
    const CLaunchEntry* EntryShown(int nIndex, const CString& strShown) const;
    // Puts the Run's outcomes on their entries and draws their rows again.
    void ShowMarks(const std::vector<CRunMarks::Mark>& marks);
    // Draws again the rows in view whose icons came.
    void ShowIcons();

    // COwnerDrawListBox::CRows
    CString RowTip(int nIndex) override;
    CString RowName(int nIndex) override;
    void OnPosted(UINT nMessage, WPARAM wParam, LPARAM lParam) override;
    void OnScaleChanged() override;

    CLaunchList m_list;
    COwnerDrawListBox m_box;
    CRowPainter m_painter;
    CRowIcons m_icons;
    CRunMarks m_marks;
    // How far the Run's entries have moved in the list, as last found.
    int m_nMarkShift = 0;
};
