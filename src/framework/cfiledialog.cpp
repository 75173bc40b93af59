#include "framework/cfiledialog.h"

#include "framework/cfile.h"
#include "framework/cwinapp.h"
#include "framework/cwnd.h"

#include "platform/code_pages.h"
#include "platform/shell_services.h"

#include <cstring>
#include <string>

namespace {

HWND OwnerWindow(CWnd* pParentWnd) {
    if (pParentWnd != nullptr) {
        return pParentWnd->m_hWnd;
    }
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd != nullptr) {
        return pApp->m_pMainWnd->m_hWnd;
    }
    return nullptr;
}

// Adds ".ext" to a path whose file part has no extension, as long as the
// result fits the name buffer. Not every platform's classic dialog does it.
void AddDefaultExtension(char* pszPath, size_t nBufferSize, const CString& strDefExt) {
    if (strDefExt.IsEmpty() || pszPath[0] == '\0') {
        return;
    }
    const char* pszFilePart = pszPath;
    for (const char* p = pszPath; *p != '\0'; ++p) {
        if (*p == '\\' || *p == '/' || *p == ':') {
            pszFilePart = p + 1;
        }
    }
    if (*pszFilePart == '\0' || std::strchr(pszFilePart, '.') != nullptr) {
        return;
    }
    size_t nLength = std::strlen(pszPath);
    if (nLength + 1 + static_cast<size_t>(strDefExt.GetLength()) < nBufferSize) {
        pszPath[nLength] = '.';
        std::strcpy(pszPath + nLength + 1, strDefExt);
    }
}

// The dialogs hold names of at most 259 characters (UTF-16 units).
const size_t kMaxNameCharacters = 259;

// The text's length in UTF-16 units, the measure of the dialogs' limit.
size_t CharacterCount(const char* pszText) {
    return platform::ToWide(pszText, std::strlen(pszText)).size();
}

// The text cut to its first nCount characters, never inside a character.
std::string FirstCharacters(const char* pszText, size_t nCount) {
    std::wstring wide = platform::ToWide(pszText, std::strlen(pszText));
    if (wide.size() <= nCount) {
        return pszText;
    }
    if (nCount > 0 && IS_HIGH_SURROGATE(wide[nCount - 1])) {
        --nCount;
    }
    return platform::FromWide(wide.data(), nCount);
}

} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_pParentWnd(pParentWnd), m_strDefExt(lpszDefExt) {
    if (lpszFileName != nullptr) {
        std::strncpy(m_szFileName, FirstCharacters(lpszFileName, kMaxNameCharacters).c_str(),
                     sizeof m_szFileName - 1);
    }
    if (lpszFilter != nullptr) {
        m_filter.assign(lpszFilter, lpszFilter + std::strlen(lpszFilter));
        for (char& ch : m_filter) {
            if (ch == '|') {
                ch = '\0';
            }
        }
        // The list ends with two NULs even when the text lacks its closing "||".
        m_filter.push_back('\0');
        m_filter.push_back('\0');
    }

    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    m_ofn.lpstrDefExt = lpszDefExt != nullptr ? m_strDefExt.GetString() : nullptr;
    m_ofn.Flags = dwFlags | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = HookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
}

int CFileDialog::DoModal() {
    m_ofn.hwndOwner = OwnerWindow(m_pParentWnd);
    BOOL bChosen =
        m_bOpenFileDialog ? platform::GetOpenFileName(&m_ofn) : platform::GetSaveFileName(&m_ofn);
    if (!bChosen) {
        return IDCANCEL;
    }
    AddDefaultExtension(m_szFileName, sizeof m_szFileName, m_strDefExt);
    return IDOK;
}

CString CFileDialog::GetPathName() const {
    return CString(m_szFileName);
}

BOOL CFileDialog::OnFileOk(HWND hDlg, const OPENFILENAMEA& ofn) const {
    char szTitle[256] = {};
    ::GetWindowTextA(hDlg, szTitle, sizeof szTitle);

    // A dialog may cut a path that does not fit the name buffer to the
    // buffer's size and still answer OK, naming another file. A full buffer
    // cannot tell a cut path from a whole one: refuse it, as the dialog
    // refuses other bad names.
    if (std::strlen(ofn.lpstrFile) + 1 >= ofn.nMaxFile ||
        CharacterCount(ofn.lpstrFile) >= kMaxNameCharacters) {
        ::MessageBoxA(hDlg, "The file name is too long.", szTitle, MB_OK | MB_ICONEXCLAMATION);
        return TRUE;
    }

    if (m_bOpenFileDialog || (ofn.Flags & OFN_OVERWRITEPROMPT) == 0 ||
        // Only a file that is there can be replaced; a device name or a
        // directory is left for the save itself to refuse.
        !CFile::IsExistingFile(ofn.lpstrFile)) {
        return FALSE;
    }
    CString strText = CString(ofn.lpstrFile) + " already exists.\nDo you want to replace it?";
    return ::MessageBoxA(hDlg, strText, szTitle, MB_YESNO | MB_ICONEXCLAMATION) != IDYES;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam) {
    static const UINT s_nFileOkMessage = ::RegisterWindowMessageA(FILEOKSTRINGA);
    if (message != s_nFileOkMessage || lParam == 0) {
        return 0;
    }
    // The dialog hands the hook its OPENFILENAME, which carries this object.
    auto* pOfn = reinterpret_cast<OPENFILENAMEA*>(lParam);
    const auto* pDialog = reinterpret_cast<const CFileDialog*>(pOfn->lCustData);
    // The question names the file that will be written, extension included.
    AddDefaultExtension(pOfn->lpstrFile, pOfn->nMaxFile, pDialog->m_strDefExt);
    BOOL bKeepOpen = pDialog->OnFileOk(hDlg, *pOfn);
    ::SetWindowLongPtrA(hDlg, DWLP_MSGRESULT, bKeepOpen);
    return bKeepOpen;
}
