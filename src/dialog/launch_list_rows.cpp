// The rows of the launch list: each drawn with its entry's icon, greyed when
// the entry is turned off, and marked with what the last Run did with it;
// its tooltip and what a screen reader reads tell the same in words.
#include "dialog/launch_list_view.h"

#include "resource.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

// The row's text: the entry as the list box holds it, without the ";" that
// marks a turned-off entry's line.
CString ShownText(const CString& strShown, const CLaunchEntry* pEntry) {
    if (pEntry != nullptr && pEntry->bTurnedOff && strShown.GetLength() > 0 &&
        strShown.GetAt(0) == ';') {
        return strShown.Mid(1);
    }
    return strShown;
}

// The word of what the row's icon shows.
UINT KindWord(IconKind kind) {
    switch (kind) {
    case IconKind::Program:
        return IDS_ROWPROGRAM;
    case IconKind::Document:
        return IDS_ROWDOCUMENT;
    case IconKind::Folder:
        return IDS_ROWFOLDER;
    case IconKind::Shortcut:
        return IDS_ROWSHORTCUT;
    case IconKind::Link:
        return IDS_ROWLINK;
    case IconKind::Missing:
        break;
    }
    return IDS_ROWMISSING;
}

} // namespace

const CLaunchEntry* CLaunchListView::EntryShown(int nIndex, const CString& strShown) const {
    if (nIndex < 0 || nIndex >= m_list.GetCount()) {
        return nullptr;
    }
    // While the list and the box change one after the other, a row may show
    // another entry for a moment: then it is drawn as the box holds it.
    const CLaunchEntry& entry = m_list.GetEntry(nIndex);
    if (entry.strText == strShown ||
        (entry.bTurnedOff && strShown.GetLength() == entry.strText.GetLength() + 1 &&
         strShown.GetAt(0) == ';' && strShown.Mid(1) == entry.strText)) {
        return &entry;
    }
    return nullptr;
}

RowLook CLaunchListView::LookOf(int nIndex) {
    CString strShown = m_box.GetRowText(nIndex);
    const CLaunchEntry* pEntry = EntryShown(nIndex, strShown);
    RowLook look;
    look.strText = ShownText(strShown, pEntry);
    if (pEntry != nullptr) {
        look.bTurnedOff = pEntry->bTurnedOff;
        look.outcome = pEntry->outcome;
        look.nOutcomeValue = pEntry->nOutcomeValue;
    }
    look.pIcon = m_icons.Find(look.strText, m_painter.GetIconSize());
    return look;
}

void CLaunchListView::DrawRow(const DRAWITEMSTRUCT& item) {
    if (item.itemID == static_cast<UINT>(-1)) {
        m_painter.Draw(item, RowLook());
        return;
    }
    m_painter.Draw(item, LookOf(static_cast<int>(item.itemID)));
}

void CLaunchListView::BeginRun(UINT nRunId) {
    m_list.ClearOutcomes();
    m_nMarkShift = 0;
    m_marks.Begin(nRunId, m_list, [this] { m_box.PostToList(WM_ROWMARKS); });
    m_box.RedrawRow(-1);
}

void CLaunchListView::RecordRun(UINT nRunId, const RunEvent& event) {
    m_marks.Record(nRunId, event);
}

void CLaunchListView::EndRun(const RunSummary& summary) {
    ShowMarks(m_marks.End(summary));
}

void CLaunchListView::ShowMarks(const std::vector<CRunMarks::Mark>& marks) {
    for (const CRunMarks::Mark& mark : marks) {
        int nPlace = m_list.FindId(mark.nId, mark.nIndex + m_nMarkShift);
        if (nPlace < 0) {
            continue; // deleted since the Run began
        }
        m_nMarkShift = nPlace - mark.nIndex;
        m_list.SetOutcome(nPlace, mark.outcome, mark.nValue);
        m_box.RedrawRow(nPlace);
    }
}

void CLaunchListView::ShowIcons() {
    std::vector<CString> came = m_icons.TakeResults();
    if (came.empty()) {
        return;
    }
    std::set<std::string> texts;
    for (const CString& strText : came) {
        texts.insert(strText.str());
    }
    const int nTop = m_box.GetTopIndex();
    const int nEnd = std::min(m_box.GetRowCount(), nTop + m_box.GetVisibleRowCount() + 1);
    for (int i = nTop; i < nEnd; ++i) {
        CString strShown = m_box.GetRowText(i);
        if (texts.count(ShownText(strShown, EntryShown(i, strShown)).str()) != 0) {
            m_box.RedrawRow(i);
        }
    }
}

void CLaunchListView::OnPosted(UINT nMessage, WPARAM, LPARAM) {
    if (nMessage == WM_ROWICONS) {
        ShowIcons();
    } else if (nMessage == WM_ROWMARKS) {
        ShowMarks(m_marks.Take());
    }
}

void CLaunchListView::OnScaleChanged() {
    m_painter.Measure(m_box.m_hWnd);
    m_icons.Clear();
    m_box.SetRowHeight(m_painter.GetRowHeight());
    m_box.RedrawRow(-1);
}

CString CLaunchListView::RowTip(int nIndex) {
    RowLook look = LookOf(nIndex);
    RECT rcRow{};
    m_box.GetRowRect(nIndex, &rcRow);
    CString strTip;
    auto addLine = [&strTip](const CString& strLine) {
        if (!strLine.IsEmpty()) {
            strTip += strTip.IsEmpty() ? "" : "\n";
            strTip += strLine;
        }
    };
    if (m_painter.IsTextCut(m_box.m_hWnd, rcRow.right - rcRow.left, look)) {
        addLine(look.strText);
    }
    if (look.bTurnedOff) {
        addLine(LoadResourceString(IDS_ROWTURNEDOFF));
    }
    addLine(OutcomeText(look.outcome, look.nOutcomeValue));
    return strTip;
}

// The row's text, what its icon shows, and its state: "c:\tools\x.exe,
// program. Did not start: File not found."
CString CLaunchListView::RowName(int nIndex) {
    RowLook look = LookOf(nIndex);
    CString strName = look.strText;
    if (look.pIcon != nullptr) {
        strName += ", " + LoadResourceString(KindWord(look.pIcon->kind));
    }
    strName += ".";
    if (look.bTurnedOff) {
        strName += " " + LoadResourceString(IDS_ROWTURNEDOFF);
    }
    if (look.outcome != EntryOutcome::None) {
        strName += " " + OutcomeText(look.outcome, look.nOutcomeValue);
    }
    return strName;
}
