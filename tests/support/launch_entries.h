// Launch-list entries as the tests write them: each as its list-file line,
// the text after a ";" for an entry turned off.
#pragma once

#include "listfile/launch_list.h"

#include <string>
#include <vector>

namespace testing_support {

using Lines = std::vector<std::string>;

// The entries the lines stand for, as a list file reads them.
std::vector<CLaunchEntry> EntriesOfLines(const Lines& lines);

// A launch list of these entries.
CLaunchList LaunchListOf(std::vector<CLaunchEntry> entries);
CLaunchList LaunchListOf(const Lines& lines);

// Each entry's list-file line, in order.
Lines LinesOf(const std::vector<CLaunchEntry>& entries);
Lines LinesOf(const CLaunchList& list);

} // namespace testing_support
