// The process driver and recorder.exe: a real process started with a show
// state and a command line, recorded and waited for.
#include "support/environment_variable.h"
#include "support/process_driver.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"

namespace testing_support {
namespace {

TEST(ProcessDriver, RecorderLogsCommandLineShowStateAndOrder) {
    TempDir dir;
    const std::string log = dir.File("starts.log");
    struct Case {
        WORD show;
        std::string arguments;
    } cases[] = {{SW_SHOWMINNOACTIVE, "first"}, {SW_SHOWNORMAL, "\"second with blanks\""}};
    {
        ScopedEnvironmentVariable recorderLog(kRecorderLogVariable, log.c_str());
        for (const Case& c : cases) {
            ProcessDriver driver;
            ASSERT_TRUE(driver.Start(ProgramFile(RECORDER_EXE_NAME), c.arguments, c.show));
            DWORD exitCode = 1;
            ASSERT_TRUE(driver.WaitForExit(exitCode));
            EXPECT_EQ(0u, exitCode);
        }
    }

    std::vector<RecordedStart> starts = ReadRecorderLog(log);
    ASSERT_EQ(2u, starts.size());
    for (size_t i = 0; i < starts.size(); ++i) {
        EXPECT_EQ(static_cast<int>(i + 1), starts[i].order);
        EXPECT_EQ(cases[i].show, starts[i].show);
        EXPECT_EQ("\"" + ProgramFile(RECORDER_EXE_NAME) + "\" " + cases[i].arguments,
                  starts[i].commandLine);
    }
    EXPECT_LE(starts[0].created, starts[1].created);
}

TEST(ProcessDriver, ProcessThatDoesNotEndIsKilledAndReported) {
    ProcessDriver driver;
    // window_tool waits a minute for a window that never comes.
    ASSERT_TRUE(driver.Start(ProgramFile("window_tool.exe"), "wait \"no such window\" 60000"));
    DWORD exitCode = 0;
    EXPECT_FALSE(driver.WaitForExit(exitCode, 500));
    EXPECT_FALSE(driver.Running());
}

} // namespace
} // namespace testing_support
