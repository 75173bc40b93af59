// Which entries a Run leaves out because their program is already running:
// a program entry, or a shortcut entry whose target is a program, whose
// program file is the file of a process that ran when the Run began. Files
// are matched by identity, so any spelling of the same file matches.
#pragma once

#include "framework/cstring.h"
#include "launcher/resolve_command.h"
#include "platform/file_identity.h"

#include <vector>

// The identity of the program file the entry starts (its program file, or a
// shortcut's target that is a program); false for a document, a folder, a
// link, a shortcut to a document or folder, and a program file that does
// not exist.
bool EntryProgramFile(const ResolvedCommand& command, platform::FileIdentity& identity);

class CRunningPrograms {
public:
    // The program files running now (one read of the processes).
    static CRunningPrograms ReadNow();

    explicit CRunningPrograms(std::vector<platform::FileIdentity> files);

    // TRUE when the entry starts a program file that was running at the read.
    BOOL IsRunning(const ResolvedCommand& command) const;

    size_t Count() const { return m_files.size(); }

private:
    std::vector<platform::FileIdentity> m_files; // sorted
};
