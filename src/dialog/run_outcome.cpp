// What the end of a Run shows when entries did not start: the first of them
// selected in the list and a balloon pointing at the list. Nothing waits for
// an answer; the balloon goes at the next click or key, or after a while.
#include "dialog/active_run.h"
#include "dialog/launcher_dlg.h"
#include "dialog/start_error.h"
#include "resource.h"

namespace {

// How long the balloon stays when nothing closes it.
constexpr UINT kBalloonMilliseconds = 10000;

// The longest part of an entry the balloon shows, in bytes.
constexpr int kShownEntryBytes = 200;

// The entry as the balloon shows it: a long one cut, never inside a
// character of the program's code page.
CString ShownEntry(const CString& strEntry) {
    if (strEntry.GetLength() <= kShownEntryBytes) {
        return strEntry;
    }
    const char* psz = strEntry;
    int nCut = kShownEntryBytes;
    if (::GetACP() == CP_UTF8) {
        while (nCut > 0 && (static_cast<unsigned char>(psz[nCut]) & 0xC0) == 0x80) {
            --nCut;
        }
    } else {
        nCut = static_cast<int>(::CharPrevExA(CP_ACP, psz, psz + nCut + 1, 0) - psz);
    }
    return strEntry.Left(nCut) + "...";
}

// The index of the entry in the list: where the Run had it when the list
// still holds it there, else its first place; -1 when it is gone.
int PlaceOfEntry(const CLaunchList& list, int nIndex, const CString& strEntry) {
    if (nIndex >= 0 && nIndex < list.GetCount() && list.GetText(nIndex) == strEntry) {
        return nIndex;
    }
    return list.Find(strEntry);
}

// Where the balloon's stem points: the selected entry when it is in view,
// else the middle of the list.
POINT BalloonPoint(const CListBox& list, int nIndex) {
    RECT rcList;
    ::GetClientRect(list.m_hWnd, &rcList);
    POINT pt = {(rcList.left + rcList.right) / 2, (rcList.top + rcList.bottom) / 2};
    RECT rcItem;
    if (nIndex >= 0 &&
        list.SendMessage(LB_GETITEMRECT, static_cast<WPARAM>(nIndex),
                         reinterpret_cast<LPARAM>(&rcItem)) != LB_ERR &&
        rcItem.top >= rcList.top && rcItem.bottom <= rcList.bottom) {
        pt.x = rcItem.left + (rcItem.right - rcItem.left) / 3;
        pt.y = (rcItem.top + rcItem.bottom) / 2;
    }
    ::ClientToScreen(list.m_hWnd, &pt);
    return pt;
}

} // namespace

CString CActiveRun::FirstFailedText(const RunSummary& summary) {
    return ShownEntry(summary.strFirstFailed) + "\n" + StartErrorText(summary.nFirstFailedValue);
}

void CActiveRun::ShowFailedStarts(const RunSummary& summary) {
    CListBox list = m_dlg.ProgramList();
    int nPlace = PlaceOfEntry(m_dlg.LaunchList(), summary.nFirstFailed, summary.strFirstFailed);
    if (nPlace >= 0) {
        list.SetCurSel(nPlace);
    }
    CString strText =
        FormatText(LoadResourceString(IDS_NOTSTARTED), summary.nFailed, summary.nCount) + "\n" +
        FirstFailedText(summary);
    if (m_balloon.Show(m_dlg, strText, BalloonPoint(list, nPlace))) {
        ::SetTimer(m_dlg.m_hWnd, IDT_BALLOON, kBalloonMilliseconds, nullptr);
    }
}

void CActiveRun::HideBalloon() {
    if (m_balloon.IsShown()) {
        ::KillTimer(m_dlg.m_hWnd, IDT_BALLOON);
        m_balloon.Hide();
    }
}

void CActiveRun::OnInput(const MSG* pMsg) {
    if (!m_balloon.IsShown()) {
        return;
    }
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        HideBalloon();
        break;
    default:
        break;
    }
}
