// The common file dialogs, drag-and-drop, opening a document with its
// associated program and the shell's notice of changed file associations, with their system
// libraries loaded at first use rather than at start: under Wine, loading comdlg32 (which brings
// shell32 and more with it) makes every start about 30 ms slower, and the program shows no file
// dialog until the user asks for one.
#pragma once

#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

namespace platform {

// As GetOpenFileNameA / GetSaveFileNameA; FALSE also when the library
// cannot be loaded.
BOOL GetOpenFileName(OPENFILENAMEA* pOfn);
BOOL GetSaveFileName(OPENFILENAMEA* pOfn);

// Marks the window as a target for files dropped from the file manager, as
// shell32's DragAcceptFiles does, without loading shell32.
void DragAcceptFiles(HWND hWnd, BOOL bAccept);

// As DragQueryFileA and DragFinish; 0 and nothing when shell32 cannot be loaded.
UINT DragQueryFile(HDROP hDrop, UINT iFile, LPSTR pszFile, UINT cch);
void DragFinish(HDROP hDrop);

// Opens the file with the program the shell associates with its type, as a
// double click does (ShellExecuteA with the default verb, shown normally),
// and returns once that program is started, without waiting for it. False
// when it could not be started or shell32 cannot be loaded.
bool OpenDocument(HWND hWnd, const char* pszPath);

// As SHChangeNotify(SHCNE_ASSOCCHANGED, SHCNF_IDLIST, null, null), telling
// the shell that file associations changed; nothing when shell32 cannot be
// loaded. It is loaded only when there is something to tell.
void NotifyAssociationsChanged();

// As Shell_NotifyIconW: adds, changes or removes an icon of the
// notification area; FALSE also when shell32 cannot be loaded.
BOOL NotifyIcon(DWORD dwMessage, NOTIFYICONDATAW* pData);

} // namespace platform
