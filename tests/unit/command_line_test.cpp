// What a command line asks at start: which list to load, and whether to run it.
#include <gtest/gtest.h>

#include "dialog/command_line.h"

namespace {

TEST(CommandLine, NamesTheListToLoadAndWhetherToRunIt) {
    struct Row {
        const char* pszCmdLine;
        bool bLoad;
        const char* pszPath;
        bool bRun;
    };
    const Row kRows[] = {
        {nullptr, false, "", false},
        {"", false, "", false},
        {"C:\\lists\\work.qzr", true, "C:\\lists\\work.qzr", false},
        {"\"C:\\my lists\\work.qzr\"", true, "C:\\my lists\\work.qzr", false},
        {"/run C:\\lists\\work.qzr", true, "C:\\lists\\work.qzr", true},
        {"/run \"C:\\my lists\\work.qzr\"", true, "C:\\my lists\\work.qzr", true},
        {"/RUN C:\\a.qzr", true, "C:\\a.qzr", true},
        {"/Run C:\\a.qzr", true, "C:\\a.qzr", true},
        {"-run C:\\a.qzr", true, "C:\\a.qzr", true},
        {"-rUN C:\\a.qzr", true, "C:\\a.qzr", true},
        {"/run\tC:\\a.qzr", true, "C:\\a.qzr", true},
        {"/run   lists\\a.qzr", true, "lists\\a.qzr", true},
        // Only the pair of quotes around the whole path comes off.
        {"/run \"a\" \"b\"", true, "a\" \"b", true},
        {"/run a b.qzr", true, "a b.qzr", true},
        // The switch alone, or with blanks only, loads and runs nothing.
        {"/run", false, "", false},
        {"-RUN", false, "", false},
        {"/run   ", false, "", false},
        // Not followed by a blank: a path like any other.
        {"/runlists\\a.qzr", true, "/runlists\\a.qzr", false},
        {"/runx.qzr", true, "/runx.qzr", false},
        {"/ru x.qzr", true, "/ru x.qzr", false},
        {"run x.qzr", true, "run x.qzr", false},
        {"\"/run x.qzr\"", true, "/run x.qzr", false},
        // Only the first word counts.
        {"x.qzr /run", true, "x.qzr /run", false},
        {" /run x.qzr", true, " /run x.qzr", false},
        {"\"\"", true, "", false},
        {"\"", true, "\"", false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszCmdLine);
        CommandLineRequest request = ParseCommandLine(row.pszCmdLine);
        EXPECT_EQ(request.bLoad != FALSE, row.bLoad);
        EXPECT_EQ(request.strListPath.str(), row.pszPath);
        EXPECT_EQ(request.bRun != FALSE, row.bRun);
    }
}

} // namespace
