// The real dialog as the UI tests read and set it: its list, the list's
// name and its modified flag, and the quit message a command posts.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dialog/launcher_dlg.h"
#include "support/key_input.h"

namespace testing_support {

using Entries = std::vector<std::string>;

// The list's entries, top to bottom, as the list box shows them: each as
// its list-file line, ";" before one turned off; a test in which the launch
// list itself holds others fails.
Entries ListOf(const CLauncherDlg& dlg);

// The list as editing leaves it: these entries (lines, as ListOf gives
// them), in the launch list and its box, and the modified flag (set unless
// told otherwise).
void SetList(CLauncherDlg& dlg, const Entries& entries, int modified = 1);

// What the dialog holds, to compare before and after a command.
struct DialogState {
    Entries entries;
    std::string fileName;
    int modified;

    explicit DialogState(const CLauncherDlg& dlg);
    DialogState(Entries e, std::string name, int flag);
    bool operator==(const DialogState& other) const;
};

// For failure messages: the count, the first entries cut short, the name
// and the flag.
void PrintTo(const DialogState& state, std::ostream* out);

// Pumps this thread's messages as the program's loop does until the dialog
// has shown the end of its Run (or maxMs has passed), then until quiet;
// whether a quit message came meanwhile.
PumpResult PumpUntilRunEnds(const CLauncherDlg& dlg, DWORD maxMs = 60000);

// Pumps this thread's messages until every row of the list in view shows
// its icon and nothing of the list waits to be painted; false when that has
// not come within maxMs.
bool PumpUntilRowIconsShown(CLauncherDlg& dlg, DWORD maxMs = 30000);

// Dispatches this thread's waiting messages up to the quit message and
// returns its exit code; nothing when no quit message was waiting.
std::optional<int> PostedQuit();

} // namespace testing_support
