// The user's own folder of the program, where the settings go when the
// Windows directory does not take them, and the launch log when the
// program's folder does not.
#pragma once

#include "framework/cstring.h"

// "Quenzar" (IDS_INIFOLDER) in the user's roaming application data folder,
// without a trailing backslash; empty when the user has no application data
// folder.
CString UserSettingsFolder();
