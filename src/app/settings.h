// The quit-after-run setting, kept in the private profile QNZAR.INI.
#pragma once

// The stored number, unchanged; 0 when the file, section or key is missing.
int ReadQuitAfterRunSetting();

// Stores the check box state as a decimal number. A file that cannot be
// written is not reported.
void StoreQuitAfterRunSetting(int nState);
