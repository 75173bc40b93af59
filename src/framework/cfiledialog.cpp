#include "framework/cfiledialog.h"

#include "framework/cwinapp.h"
#include "framework/cwnd.h"

#include "platform/code_pages.h"
#include "platform/path_parts.h"
#include "platform/shell_services.h"

#include <dlgs.h>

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

// The window property that carries the object to the dialog's window procedure.
const char kObjectProperty[] = "QuenzarFileDialog";

// The file part of a name as the dialog takes it, within the name: the text
// after its last backslash, slash or drive's colon.
const char* FilePart(const char* pszPath) {
    return platform::FilePart(pszPath, "\\/:").data();
}

// Adds ".ext" to a path whose file part has no extension, as long as the
// result fits the name buffer. The open dialog leaves a typed name as it is.
void AddDefaultExtension(char* pszPath, size_t nBufferSize, const CString& strDefExt) {
    if (strDefExt.IsEmpty() || pszPath[0] == '\0') {
        return;
    }
    const char* pszFilePart = FilePart(pszPath);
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

// The text of the dialog's name field.
CString NameFieldText(HWND hExplorer) {
    HWND hField = ::GetDlgItem(hExplorer, cmb13);
    if (hField == nullptr) {
        hField = ::GetDlgItem(hExplorer, edt1);
    }
    CString strText;
    if (hField == nullptr) {
        return strText;
    }
    int nLength = ::GetWindowTextLengthA(hField);
    int nCopied = ::GetWindowTextA(hField, strText.GetBuffer(nLength), nLength + 1);
    strText.ReleaseBuffer(nCopied);
    return strText;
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
    m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLESIZING;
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

BOOL CFileDialog::IsNameTooLong(HWND hExplorer) const {
    CString strName = NameFieldText(hExplorer);
    if (strName.GetLength() >= 2 && strName[0] == '"' && strName[strName.GetLength() - 1] == '"') {
        strName = strName.Mid(1, strName.GetLength() - 2);
    }
    if (strName.IsEmpty()) {
        return FALSE;
    }
    size_t nLength = static_cast<size_t>(strName.GetLength());
    BOOL bFullPath = (nLength >= 2 && strName[1] == ':') ||
                     (nLength >= 2 && strName[0] == '\\' && strName[1] == '\\');
    CString strPath = strName;
    if (!bFullPath) {
        // The name goes into the folder shown, or onto its drive ("\dir\name").
        char szFolder[1024] = {};
        LRESULT nFolder = ::SendMessageA(hExplorer, CDM_GETFOLDERPATH, sizeof szFolder,
                                         reinterpret_cast<LPARAM>(szFolder));
        if (nFolder > static_cast<LRESULT>(sizeof szFolder)) {
            return TRUE; // a folder longer than this leaves no room for any name
        }
        CString strFolder = nFolder > 0 ? CString(szFolder) : CString();
        if (strName[0] == '\\') {
            strPath = strFolder.Left(2) + strName;
        } else if (!strFolder.IsEmpty()) {
            BOOL bEndsInSeparator = strFolder[strFolder.GetLength() - 1] == '\\';
            strPath = strFolder + (bEndsInSeparator ? "" : "\\") + strName;
        }
    }
    if (!m_strDefExt.IsEmpty() && std::strchr(FilePart(strName), '.') == nullptr) {
        strPath += "." + m_strDefExt;
    }
    return CharacterCount(strPath) > kMaxNameCharacters ||
           static_cast<size_t>(strPath.GetLength()) + 1 > m_ofn.nMaxFile;
}

UINT_PTR CALLBACK CFileDialog::HookProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam) {
    if (message != WM_INITDIALOG || lParam == 0) {
        return 0;
    }
    // The hook dialog is a child of the Explorer dialog; the dialog handed
    // over its OPENFILENAME, which carries this object. OK goes to the
    // Explorer dialog's window first, so that is where a name too long is
    // stopped: some dialogs cut such a name or fail on it.
    const auto* pOfn = reinterpret_cast<const OPENFILENAMEA*>(lParam);
    auto* pDialog = reinterpret_cast<CFileDialog*>(pOfn->lCustData);
    HWND hExplorer = ::GetParent(hDlg);
    if (pDialog == nullptr || hExplorer == nullptr) {
        return 0;
    }
    ::SetPropA(hExplorer, kObjectProperty, pDialog);
    pDialog->m_pfnExplorerProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(hExplorer, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ExplorerProc)));
    return 0;
}

LRESULT CALLBACK CFileDialog::ExplorerProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* pDialog = static_cast<CFileDialog*>(::GetPropA(hWnd, kObjectProperty));
    WNDPROC pfnNext = pDialog->m_pfnExplorerProc;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && HIWORD(wParam) == BN_CLICKED &&
        pDialog->IsNameTooLong(hWnd)) {
        char szTitle[256] = {};
        ::GetWindowTextA(hWnd, szTitle, sizeof szTitle);
        ::MessageBoxA(hWnd, "The file name is too long.", szTitle, MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    if (message == WM_NCDESTROY) {
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pfnNext));
        ::RemovePropA(hWnd, kObjectProperty);
    }
    return ::CallWindowProcW(pfnNext, hWnd, message, wParam, lParam);
}
