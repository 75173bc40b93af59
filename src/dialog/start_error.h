// A start that failed, told in words.
#pragma once

#include "framework/cstring.h"

// The system's message for a start value of 32 or less (file not found,
// path not found, access denied, no program registered for the type, not a
// valid program, ...), on one line; a short text with the number when the
// system has none.
CString StartErrorText(UINT nValue);
