#include "dialog/help_path.h"

#include "framework/cfile.h"
#include "framework/cwinapp.h"
#include "resource.h"

CString HelpFilePath() {
    const CWinApp* pApp = AfxGetApp();
    return CFile::SiblingPath(pApp != nullptr ? pApp->m_pszAppName : nullptr,
                              LoadResourceString(IDS_HELPFILE));
}
