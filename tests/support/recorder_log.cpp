/*
 * Turns each line of the log into a RecordedStart by cutting it at its tabs.
 */
#include "support/recorder_log.h"

#include "support/test_paths.h"

#include <cstdlib>
#include <sstream>

namespace testing_support {

std::vector<RecordedStart> ReadRecorderLog(const std::string& path) {
    std::vector<RecordedStart> starts;
    std::istringstream lines(ReadFileBytes(path));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string order, show, created;
        RecordedStart start;
        // A line that ends before its folder field is left out whole, so no half-filled start is
        // returned.
        if (std::getline(fields, order, '\t') && std::getline(fields, show, '\t') &&
            std::getline(fields, created, '\t') && std::getline(fields, start.program, '\t') &&
            std::getline(fields, start.folder, '\t')) {
            start.order = std::atoi(order.c_str());
            start.show = std::atoi(show.c_str());
            start.created = std::strtoull(created.c_str(), nullptr, 10);
            // Read to the end of the line, not to a tab: a command line may hold tabs itself, and
            // may be empty.
            std::getline(fields, start.commandLine);
            starts.push_back(start);
        }
    }
    return starts;
}

} // namespace testing_support
