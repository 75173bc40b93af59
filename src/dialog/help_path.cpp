#include "dialog/help_path.h"

#include "framework/cwinapp.h"
#include "resource.h"

CString HelpFilePath() {
    CString strName = LoadResourceString(IDS_HELPFILE);
    const CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr || pApp->m_pszAppName == nullptr) {
        return strName;
    }
    CString strAppPath(pApp->m_pszAppName);
    int nSlash = strAppPath.ReverseFind('\\');
    if (nSlash < 0) {
        return strName;
    }
    return strAppPath.Left(nSlash + 1) + strName;
}

BOOL IsExistingFile(const char* pszPath) {
    DWORD dwAttributes = ::GetFileAttributesA(pszPath);
    return dwAttributes != INVALID_FILE_ATTRIBUTES && !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY);
}
