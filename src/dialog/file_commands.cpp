// Open and Save as, and the file dialog they share with Add. A list opened,
// loaded or saved goes into Windows' recent documents.
#include "dialog/launcher_dlg.h"

#include "dialog/error_box.h"
#include "framework/cfile.h"
#include "framework/cfiledialog.h"
#include "listfile/atomic_save.h"
#include "listfile/listfile_reader.h"
#include "resource.h"

#include <utility>
#include <vector>

namespace {

// The name a caption shows and Save as proposes from: the full path when
// Windows can make one, else the path as given.
CString FullPath(const CString& strPath) {
    CString strFull;
    return CFile::GetFullPath(strPath, strFull) ? strFull : strPath;
}

} // namespace

BOOL CLauncherDlg::PromptFileName(BOOL bOpenFileDialog, CString& strFileName, DWORD dwFlags) {
    CString strDefExt = LoadResourceString(IDS_DEFEXT);
    // No parent: the dialog's owner is the application's main window.
    // Browsing leaves the program's current folder where it was.
    CFileDialog dlg(bOpenFileDialog, strDefExt, strFileName,
                    OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR | dwFlags,
                    m_strFilter);
    if (dlg.DoModal() != IDOK) {
        return FALSE;
    }
    strFileName = dlg.GetPathName();
    return TRUE;
}

BOOL CLauncherDlg::LoadList(CString strPath) {
    // The whole file is read before the list is touched, so a file that
    // cannot be opened or read changes nothing.
    std::vector<CLaunchEntry> entries;
    try {
        entries = ReadListFile(strPath);
    } catch (const CFileException&) {
        ErrorBox(MB_ICONHAND, IDS_NOTOPENED, strPath);
        return FALSE;
    }
    if (!m_launchList.Load(std::move(entries))) {
        ErrorBox(MB_ICONHAND, IDS_NOTOPENED, strPath);
        return FALSE;
    }
    m_strFileName = FullPath(strPath);
    m_bHasListFile = TRUE;
    m_bModified = 0;
    m_recentLists.Add(m_strFileName);
    return TRUE;
}

SaveResult CLauncherDlg::SaveListAs() {
    // Only the file part is proposed: the user picks the directory.
    CString strPath = CFile::FilePart(m_strFileName);
    m_strFilter = LoadResourceString(IDS_LISTFILTER);
    if (!PromptFileName(FALSE, strPath)) {
        return SaveResult::Cancelled;
    }
    return SaveListTo(strPath);
}

SaveResult CLauncherDlg::SaveListTo(const CString& strPath) {
    try {
        SaveListFile(strPath, LaunchList());
    } catch (const CFileException&) {
        // The old file, the name and the flag are as they were.
        ErrorBox(MB_ICONHAND, IDS_NOTSAVED, strPath);
        return SaveResult::Failed;
    }
    m_strFileName = strPath;
    m_bHasListFile = TRUE;
    m_bModified = 0;
    m_recentLists.Add(FullPath(strPath));
    return SaveResult::Saved;
}

void CLauncherDlg::OnOpen() {
    if (!QuerySaveChanges()) {
        return;
    }
    m_strFilter = LoadResourceString(IDS_LISTFILTER);
    CString strPath;
    if (!PromptFileName(TRUE, strPath)) {
        return;
    }
    LoadList(strPath);
}

void CLauncherDlg::OnSaveAs() {
    SaveListAs();
}
