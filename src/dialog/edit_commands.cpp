// Editing the launch list: Add, drop and Delete.
#include "dialog/launcher_dlg.h"

#include "platform/shell_services.h"
#include "resource.h"

namespace {

// DragQueryFile's index that asks for the number of files dropped.
constexpr UINT kDropCount = 0xFFFFFFFF;

// Puts a path the user picked into the list as Add and drops do: lowercased
// (A to Z only), before the selected entry or at the end when none is.
// A list box out of room is a memory shortage like any other.
void InsertPickedPath(CLaunchListView& launchList, CString strPath) {
    strPath.MakeLowerAscii();
    launchList.Insert(launchList.Box().GetCurSel(), strPath);
}

// File i of a drop, whole: its length is asked first, so a long path is
// never cut.
CString DroppedPath(HDROP hDrop, UINT iFile) {
    CString strPath;
    UINT nLength = platform::DragQueryFile(hDrop, iFile, nullptr, 0);
    if (nLength == 0) {
        return strPath;
    }
    UINT nCopied = platform::DragQueryFile(
        hDrop, iFile, strPath.GetBuffer(static_cast<int>(nLength)), nLength + 1);
    strPath.ReleaseBuffer(static_cast<int>(nCopied < nLength ? nCopied : nLength));
    return strPath;
}

// Hands the drop back to the shell and repaints the list on every road out
// of the drop handler, also when an insertion throws.
class DropGuard {
public:
    DropGuard(HDROP hDrop, const CListBox& list) : m_hDrop(hDrop), m_list(list) {
        m_list.SetRedraw(FALSE); // a list box repaints on every insertion otherwise
    }
    ~DropGuard() {
        m_list.SetRedraw(TRUE);
        platform::DragFinish(m_hDrop);
    }
    DropGuard(const DropGuard&) = delete;
    DropGuard& operator=(const DropGuard&) = delete;

private:
    HDROP m_hDrop;
    CListBox m_list;
};

} // namespace

// Picks a program in the Open dialog and puts its path into the list. A
// shortcut goes in as the shortcut itself, not as its target, so that its
// arguments, working folder and elevation come with it.
void CLauncherDlg::OnAdd() {
    m_strFilter = LoadResourceString(IDS_PROGFILTER);
    CString strPath;
    if (!PromptFileName(TRUE, strPath, OFN_NODEREFERENCELINKS)) {
        return;
    }
    InsertPickedPath(m_launchList, strPath);
    m_bModified = 1;
}

// Puts every dropped file into the list, in the order the drop gives them;
// no filter applies.
void CLauncherDlg::OnDropFiles(HDROP hDrop) {
    DropGuard guard(hDrop, ProgramList());
    UINT nFiles = platform::DragQueryFile(hDrop, kDropCount, nullptr, 0);
    for (UINT iFile = 0; iFile < nFiles; ++iFile) {
        InsertPickedPath(m_launchList, DroppedPath(hDrop, iFile));
        m_bModified = 1;
    }
}

// Removes the selected entry or, with Ctrl held at the click, every entry.
void CLauncherDlg::OnDelete() {
    // Ctrl is read as of the click: the save prompt's own loop must not
    // change what the user asked for.
    BOOL bClearAll = ::GetKeyState(VK_CONTROL) < 0;
    if (!QuerySaveChanges()) {
        return;
    }
    if (bClearAll) {
        // The flag stays as the save prompt left it.
        m_launchList.Clear();
        m_strFileName = LoadResourceString(IDS_NEWNAME);
        m_bHasListFile = FALSE;
        return;
    }
    int nSelected = ProgramList().GetCurSel();
    if (nSelected != LB_ERR) {
        m_launchList.Remove(nSelected);
        m_bModified = 1;
        return;
    }
    MessageBox(LoadResourceString(IDS_NOSELECTION), LoadResourceString(IDS_NOSELECTION_CAPTION),
               MB_ICONQUESTION);
}
