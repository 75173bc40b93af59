/*
 * Forwards calls to comdlg32 and shell32 through pointers that LoadSystemFunction finds at the
 * first use. Each pointer is a function-local static, so its lookup runs once and a failed one
 * stays null for the rest of the process. The forwarders test the pointer before calling and
 * otherwise answer a failure value or do nothing. DragAcceptFiles needs no library, since it only
 * changes a style bit of the window.
 */
#include "platform/shell_services.h"

#include "platform/system_library.h"

#include <shlobj.h>

namespace platform {

namespace {

using FileDialogFunction = BOOL(WINAPI*)(OPENFILENAMEA*);
using DragQueryFileFunction = UINT(WINAPI*)(HDROP, UINT, LPSTR, UINT);
using DragFinishFunction = void(WINAPI*)(HDROP);

} // namespace

BOOL GetOpenFileName(OPENFILENAMEA* pOfn) {
    static const FileDialogFunction pfn =
        LoadSystemFunction<FileDialogFunction>("comdlg32.dll", "GetOpenFileNameA");
    // FALSE stands for a cancelled dialog and for a missing library alike; the result alone does
    // not tell them apart.
    return pfn != nullptr && pfn(pOfn);
}

BOOL GetSaveFileName(OPENFILENAMEA* pOfn) {
    static const FileDialogFunction pfn =
        LoadSystemFunction<FileDialogFunction>("comdlg32.dll", "GetSaveFileNameA");
    return pfn != nullptr && pfn(pOfn);
}

void DragAcceptFiles(HWND hWnd, BOOL bAccept) {
    LONG_PTR lExStyle = ::GetWindowLongPtrA(hWnd, GWL_EXSTYLE);
    // Only this one bit, 0x10, changes, so the window's other extended styles survive: 0x100
    // becomes 0x110 on accepting and 0x100 again on refusing.
    lExStyle = bAccept ? (lExStyle | WS_EX_ACCEPTFILES) : (lExStyle & ~WS_EX_ACCEPTFILES);
    ::SetWindowLongPtrA(hWnd, GWL_EXSTYLE, lExStyle);
}

UINT DragQueryFile(HDROP hDrop, UINT iFile, LPSTR pszFile, UINT cch) {
    static const DragQueryFileFunction pfn =
        LoadSystemFunction<DragQueryFileFunction>("shell32.dll", "DragQueryFileA");
    // A caller that asks for the number of files (iFile 0xFFFFFFFF) reads this 0 as an empty drop.
    return pfn != nullptr ? pfn(hDrop, iFile, pszFile, cch) : 0;
}

bool OpenDocument(HWND hWnd, const char* pszPath) {
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCSTR, LPCSTR, LPCSTR, LPCSTR, INT);
    static const ShellExecuteFunction pfn =
        LoadSystemFunction<ShellExecuteFunction>("shell32.dll", "ShellExecuteA");
    if (pfn == nullptr) {
        return false;
    }
    // ShellExecute answers a value above 32 when the program was started.
    return reinterpret_cast<INT_PTR>(pfn(hWnd, nullptr, pszPath, nullptr, nullptr, SW_SHOWNORMAL)) >
           32;
}

void NotifyAssociationsChanged() {
    using ChangeNotifyFunction = void(WINAPI*)(LONG, UINT, LPCVOID, LPCVOID);
    static const ChangeNotifyFunction pfn =
        LoadSystemFunction<ChangeNotifyFunction>("shell32.dll", "SHChangeNotify");
    if (pfn != nullptr) {
        pfn(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, nullptr, nullptr);
    }
}

BOOL NotifyIcon(DWORD dwMessage, NOTIFYICONDATAW* pData) {
    using NotifyIconFunction = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAW);
    static const NotifyIconFunction pfn =
        LoadSystemFunction<NotifyIconFunction>("shell32.dll", "Shell_NotifyIconW");
    return pfn != nullptr ? pfn(dwMessage, pData) : FALSE;
}

void DragFinish(HDROP hDrop) {
    static const DragFinishFunction pfn =
        LoadSystemFunction<DragFinishFunction>("shell32.dll", "DragFinish");
    if (pfn != nullptr) {
        pfn(hDrop);
    }
}

} // namespace platform
