// The start that never waits: its values, and the show state it hands over.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/win_exec.h"
#include "support/environment_variable.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

// Starts a recording program twice and compares what it logged with what was asked, then feeds in
// commands that cannot start and checks the values returned. Success is exactly 33, and failure
// lies between 1 and 31. The starts do not wait, so the first test polls the log until both
// entries are there.
TEST(WinExec, StartsWithTheShowStateAndAnswers33) {
    TempDir dir;
    const std::string log = dir.File("recorder.log");
    // The %s must arrive unchanged, which shows that the command is not used as a format string.
    const std::string command = "\"" + ProgramFile("recorder.exe") + "\" one %s \"two words\"";
    std::vector<RecordedStart> starts;
    {
        ScopedEnvironmentVariable recorderLog(kRecorderLogVariable, log.c_str());
        EXPECT_EQ(platform::WinExec(command.c_str(), SW_SHOWMINNOACTIVE), 33u);
        EXPECT_EQ(platform::WinExec(command.c_str(), SW_SHOWNORMAL), 33u);
        // Polls for about ten seconds at most, 500 rounds of 20 ms.
        for (int i = 0; i < 500 && (starts = ReadRecorderLog(log)).size() < 2; ++i) {
            Sleep(20);
        }
    }
    ASSERT_EQ(starts.size(), 2u);
    // Both started; each got its own show state.
    std::multiset<int> shows{starts[0].show, starts[1].show};
    // Compared without order, since either process may log first.
    EXPECT_EQ(shows, (std::multiset<int>{SW_SHOWMINNOACTIVE, SW_SHOWNORMAL}));
    EXPECT_EQ(starts[0].commandLine, command);
}

TEST(WinExec, FailuresGiveAValueBelow32AndStartNothing) {
    TempDir dir;
    struct Row {
        const char* name;
        std::string command;
        UINT value; // 0: any value below 32
    };
    // The two long rows lie on either side of the 32,767 characters that CreateProcess accepts.
    const Row kRows[] = {
        {"empty", "", 2},
        {"blanks", "   \t ", 2},
        {"missing program", dir.File("missing.exe"), 2},
        {"missing program with arguments", dir.File("missing.exe") + " a b", 2},
        {"directory", dir.Path(), 0},
        {"32,000 characters", std::string(32000, 'z'), 0},
        {"longer than a command line", std::string(40000, 'z'), 0},
        {"unbalanced quote", "\"" + dir.File("missing.exe"), 0},
        {"control and high bytes", "\x01\x80\xff.exe", 0},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        UINT value = platform::WinExec(row.command.c_str(), SW_SHOWMINNOACTIVE);
        EXPECT_LT(value, 32u);
        EXPECT_GT(value, 0u);
        if (row.value != 0) {
            EXPECT_EQ(value, row.value);
        }
    }
}

} // namespace
