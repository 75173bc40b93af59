// The program files of the processes running now, known by their identity.
#pragma once

#include "platform/file_identity.h"

#include <vector>

namespace platform {

// One read of the running processes (K32EnumProcesses, then each one's image
// path and that file's identity). A process that cannot be opened (another
// user's, a protected one) and one whose file cannot be read are left out.
// Sorted, each identity once.
std::vector<FileIdentity> RunningProgramFiles();

} // namespace platform
