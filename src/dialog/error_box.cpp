/*
 * Shows a finished message in a system box and returns the chosen button's code, 0 on failure.
 */
#include "dialog/error_box.h"

#include "framework/cwinapp.h"
#include "framework/cwnd.h"

namespace error_box_detail {

short ShowErrorBox(UINT nType, const CString& strMessage) {
    CWinApp* pApp = AfxGetApp();
    // Either pointer may be null; the box then has no owner.
    HWND hOwner =
        pApp != nullptr && pApp->m_pMainWnd != nullptr ? pApp->m_pMainWnd->m_hWnd : nullptr;
    return static_cast<short>(::MessageBoxA(hOwner, strMessage, AfxGetAppName(), nType));
}

} // namespace error_box_detail
