// The quit-after-run setting, kept in the private profile QNZAR.INI. The
// Windows directory's QNZAR.INI is the place while the program can write
// there. When it cannot (a standard user on today's Windows), the setting
// goes to QNZAR.INI in the "Quenzar" folder of the user's application data
// folder, and that file, once it exists, is read first and kept up to date.
#pragma once

// The stored number, unchanged: the user's own file's when it holds the
// key, else the Windows directory's; 0 when neither holds it.
int ReadQuitAfterRunSetting();

// Stores the check box state as a decimal number in the Windows directory's
// file and, when that cannot be written or the user's own file exists, in
// the user's own file. Nothing is reported, whatever fails.
void StoreQuitAfterRunSetting(int nState);
