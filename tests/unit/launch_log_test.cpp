// The launch log's place and blocks, and its file on real disks.
#include <gtest/gtest.h>

#include <string>

#include "framework/cexception.h"
#include "launcher/launch_log.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

TEST(LaunchLogPath, IsTheLogBesideTheProgramFile) {
    const char* kRows[][2] = {
        {"d:\\tools\\launcher.exe", "d:\\tools\\QNZAR_10.LOG"},
        {"C:\\a b\\c.d\\quenzar.exe", "C:\\a b\\c.d\\QNZAR_10.LOG"},
        {"\\\\server\\share\\q.exe", "\\\\server\\share\\QNZAR_10.LOG"},
        {"quenzar.exe", "QNZAR_10.LOG"},
        {"", "QNZAR_10.LOG"},
    };
    for (const auto& row : kRows) {
        EXPECT_EQ(LaunchLogPath(row[0]), row[1]) << row[0];
    }
}

TEST(LaunchLog, BlocksAreWrittenWholeWithCrLfLineEnds) {
    TempDir dir;
    const std::string path = dir.File("QNZAR_10.LOG");
    const std::string kLong(32000, 'q');
    {
        CLaunchLog log(path.c_str());
        log.WriteBlock("c:\\windows\\calc.exe", 2);
        log.WriteBlock("%s%n", 65535);
        log.WriteBlock(kLong.c_str(), 33);
        log.WriteBlock("", 2);
        log.WriteSkipped("C:\\Tools\\Clock %s.exe");
        log.WriteBlock("c:\\windows\\calc.exe", 33);
        log.Close();
    }
    const std::string expected =
        "Launching : c:\\windows\\calc.exe, Return value is : 2 (OK if above 32)\r\n\r\n"
        "Launching : %s%n, Return value is : 65535 (OK if above 32)\r\n\r\n"
        "Launching : " +
        kLong +
        ", Return value is : 33 (OK if above 32)\r\n\r\n"
        "Launching : , Return value is : 2 (OK if above 32)\r\n\r\n"
        "Skipping : C:\\Tools\\Clock %s.exe, already running\r\n\r\n"
        "Launching : c:\\windows\\calc.exe, Return value is : 33 (OK if above 32)\r\n\r\n";
    const std::string log = ReadExistingFile(path);
    EXPECT_EQ(log, expected);
    // The first block is 73 bytes.
    EXPECT_EQ(log.find("Launching : %s"), 73u);
}

TEST(LaunchLog, IsCreatedAnewAndRefusedWhenReadOnly) {
    TempDir dir;
    const std::string path = dir.File("QNZAR_10.LOG");
    WriteTestFile(path, "an earlier log");
    { CLaunchLog log(path.c_str()); }
    EXPECT_EQ(ReadExistingFile(path), "");

    WriteTestFile(path, "kept");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(CLaunchLog log(path.c_str()), CFileException);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadExistingFile(path), "kept");
}

TEST(LaunchLog, FullDiskFailsAtTheBlockThatDoesNotFit) {
    const std::string drive = SmallDrive();
    if (drive.empty()) {
        GTEST_SKIP() << "no small drive";
    }
    const std::string filler = drive + "\\filler.bin";
    const std::string path = drive + "\\QNZAR_10.LOG";
    ScopedPath fillerFile(filler);
    ScopedPath logFile(path);
    ULARGE_INTEGER freeBytes{};
    ASSERT_TRUE(GetDiskFreeSpaceExA((drive + "\\").c_str(), &freeBytes, nullptr, nullptr));
    ASSERT_GT(freeBytes.QuadPart, 16384u);
    WriteFileBytes(filler, std::string(static_cast<size_t>(freeBytes.QuadPart) - 8192, 'f'));

    const std::string command(2000, 'c');
    const std::string block =
        "Launching : " + command + ", Return value is : 2 (OK if above 32)\r\n\r\n";
    int nWritten = 0;
    {
        CLaunchLog log(path.c_str());
        try {
            for (; nWritten < 100; ++nWritten) {
                log.WriteBlock(command.c_str(), 2);
            }
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::diskFull);
        }
    }
    EXPECT_GE(nWritten, 2);
    EXPECT_LT(nWritten, 100) << "the disk never filled";
    // Every block before the failing one is in the file, whole.
    std::string bytes = ReadFileBytes(path);
    EXPECT_GE(bytes.size(), block.size() * nWritten);
    EXPECT_EQ(bytes.substr(0, block.size()), block);
}

} // namespace
