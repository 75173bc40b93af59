/*
 * Turns list-file lines into launch entries and back through the list file's own reader and
 * writer, so tests can state and compare entries as text. Lines become entries first and are then
 * loaded into a list; the way back keeps their order.
 */
#include "support/launch_entries.h"

#include "listfile/entry_line.h"

#include <utility>

namespace testing_support {

std::vector<CLaunchEntry> EntriesOfLines(const Lines& lines) {
    std::vector<CLaunchEntry> entries;
    for (const std::string& line : lines) {
        // The length is passed along, so the text is not cut at a zero byte.
        entries.push_back(EntryOfListLine(CString(line.data(), static_cast<int>(line.size()))));
    }
    return entries;
}

CLaunchList LaunchListOf(std::vector<CLaunchEntry> entries) {
    CLaunchList list;
    list.Load(std::move(entries));
    return list;
}

CLaunchList LaunchListOf(const Lines& lines) {
    return LaunchListOf(EntriesOfLines(lines));
}

Lines LinesOf(const std::vector<CLaunchEntry>& entries) {
    Lines lines;
    for (const CLaunchEntry& entry : entries) {
        lines.push_back(ListFileLine(entry).str());
    }
    return lines;
}

Lines LinesOf(const CLaunchList& list) {
    Lines lines;
    for (int i = 0; i < list.GetCount(); ++i) {
        lines.push_back(ListFileLine(list.GetEntry(i)).str());
    }
    return lines;
}

} // namespace testing_support
