// The launch log's place and blocks in the program's words, and its file on
// real disks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "dialog/program_log.h"
#include "framework/cexception.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

// Writes launch logs to real files and compares them byte for byte with the expected text.
// LaunchLogPath derives a log's place from the program's path, CLaunchLog creates the file and
// appends blocks to it, and CreateLaunchLog walks a list of places and hands back an open log
// together with the path it took. The files are read only once the log is closed or out of scope.
// Apart from the path test and the full disk test, which needs a small drive and is skipped
// without one, each test works in its own TempDir.
TEST(LaunchLogPath, IsTheLogBesideTheProgramFile) {
    // The part up to the last backslash is kept and the rest replaced, so the dot in the folder
    // c.d is not taken for the start of an extension. With no backslash, or no text, the result is
    // the bare log name, with no folder put before it.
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
        CLaunchLog log(path.c_str(), ProgramLogTexts());
        log.WriteBlock("c:\\windows\\calc.exe", 2);
        // Percent signs in a command must reach the file as they are; used as a format string this
        // text would read and write through arguments that do not exist. 65535 also shows that the
        // value is written unsigned and not as -1.
        log.WriteBlock("%s%n", 65535);
        log.WriteBlock(kLong.c_str(), 33);
        log.WriteBlock("", 2);
        log.WriteSkipped("C:\\Tools\\Clock %s.exe");
        log.WriteBlock("c:\\windows\\calc.exe", 33);
        log.Close();
    }
    // A block ends with two CR LF pairs, one for its line and one for the empty line after it. The
    // words in brackets are the same for 2 and for 33: the log states the rule and leaves the
    // judgement to the reader.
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
    // The offset checked below adds up as 12 for the opening words, 19 for the command, 20 up to
    // the value, 1 digit, 17 for the bracketed words with their blank, and 4 for the line ends:
    // 73.
    EXPECT_EQ(log, expected);
    // The first block is 73 bytes.
    EXPECT_EQ(log.find("Launching : %s"), 73u);
}

TEST(LaunchLog, IsCreatedAnewAndRefusedWhenReadOnly) {
    TempDir dir;
    const std::string path = dir.File("QNZAR_10.LOG");
    WriteTestFile(path, "an earlier log");
    { CLaunchLog log(path.c_str(), ProgramLogTexts()); }
    // Opening alone empties the old log, so a Run that writes no block leaves an empty file and
    // not the previous Run's text.
    EXPECT_EQ(ReadExistingFile(path), "");

    WriteTestFile(path, "kept");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    // The refusal comes from the constructor, before anything is cut off: the old text is still
    // there afterwards.
    EXPECT_THROW(CLaunchLog log(path.c_str(), ProgramLogTexts()), CFileException);
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(ReadExistingFile(path), "kept");
}

// A log held open for writing, as another running copy's Run holds it.
class HeldFile {
public:
    // Sharing only reading makes every other open for writing fail while the handle lives.
    // CREATE_ALWAYS also empties a file already there, such as the -2 log the rows start with.
    explicit HeldFile(const std::string& path)
        : m_handle(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr)) {
        // A constructor cannot use ASSERT, which returns from the function, so a failed open is
        // only recorded here and the test goes on.
        EXPECT_NE(m_handle, INVALID_HANDLE_VALUE) << path;
    }
    ~HeldFile() { CloseHandle(m_handle); }
    // Two copies would close the same handle twice, so the test keeps these objects behind
    // unique_ptr.
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

private:
    HANDLE m_handle;
};

// Where a Run's log goes: the first place that takes it; beside a log
// another copy holds, the first free numbered name; a place that cannot take
// it at all (a read-only log, a folder in the way, a missing drive) passes
// to the next, whose missing folder is made.
TEST(CreateLaunchLog, TakesTheFirstPlaceAndTheFirstFreeNameThere) {
    TempDir dir;
    const std::string app = dir.File("app");
    const std::string user = dir.File("user") + "\\Quenzar";
    CreateDirectoryA(app.c_str(), nullptr);
    const std::vector<CString> places = {(app + "\\QNZAR_10.LOG").c_str(),
                                         (user + "\\QNZAR_10.LOG").c_str()};
    enum Fault { None, Held, HeldTwice, ReadOnly, FolderInTheWay };
    struct Row {
        const char* pszLabel;
        Fault appFault;
        Fault userFault;
        std::string expected; // "" for none
    };
    // With the first log and its -2 both held, the name goes on to -3 in the same folder. A
    // read-only log in the program's folder is not numbered around: the user's folder is tried
    // instead.
    const Row kRows[] = {
        {"nothing in the way", None, None, app + "\\QNZAR_10.LOG"},
        {"held by another copy", Held, None, app + "\\QNZAR_10-2.LOG"},
        {"held with its -2", HeldTwice, None, app + "\\QNZAR_10-3.LOG"},
        {"read-only", ReadOnly, None, user + "\\QNZAR_10.LOG"},
        {"a folder in the way", FolderInTheWay, None, user + "\\QNZAR_10.LOG"},
        {"a folder in the way, the user's held", FolderInTheWay, Held, user + "\\QNZAR_10-2.LOG"},
        {"neither", ReadOnly, FolderInTheWay, ""},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszLabel);
        // The user's application data folder is there; its Quenzar folder
        // only when the row needs it.
        DeletePath(app);
        DeletePath(user);
        CreateDirectoryA(app.c_str(), nullptr);
        CreateDirectoryA(dir.File("user").c_str(), nullptr);
        // A -2 left by an earlier Run is free again: it is taken anew.
        WriteTestFile(app + "\\QNZAR_10-2.LOG", "an earlier log");
        std::vector<std::unique_ptr<HeldFile>> held;
        for (const auto& [fault, folder] : {std::pair{row.appFault, app}, {row.userFault, user}}) {
            const std::string log = folder + "\\QNZAR_10.LOG";
            // A fault needs its folder to put something in. Without one the user's folder stays
            // missing, so a row that ends there shows that CreateLaunchLog makes it.
            if (fault != None) {
                CreateDirectoryA(folder.c_str(), nullptr);
            }
            if (fault == Held || fault == HeldTwice) {
                held.push_back(std::make_unique<HeldFile>(log));
            }
            if (fault == HeldTwice) {
                held.push_back(std::make_unique<HeldFile>(folder + "\\QNZAR_10-2.LOG"));
            }
            if (fault == ReadOnly) {
                WriteTestFile(log, "kept");
                SetFileAttributesA(log.c_str(), FILE_ATTRIBUTE_READONLY);
            }
            if (fault == FolderInTheWay) {
                CreateDirectoryA(log.c_str(), nullptr);
            }
        }
        // Starting from a text that is no path shows that the call sets it even when no place
        // takes the log: the last row expects it empty.
        CString strPath("earlier");
        std::unique_ptr<CLaunchLog> pLog = CreateLaunchLog(places, strPath);
        EXPECT_EQ(pLog != nullptr, !row.expected.empty());
        EXPECT_EQ(strPath.str(), row.expected);
        if (pLog != nullptr) {
            pLog->WriteBlock("a.exe", 33);
            pLog->Close();
            EXPECT_EQ(ReadExistingFile(row.expected),
                      "Launching : a.exe, Return value is : 33 (OK if above 32)\r\n\r\n");
        }
        // The log and the held handles must be closed first, since an open file would block the
        // clean-up at the start of the next row. The read-only attribute goes for the same reason.
        pLog.reset();
        held.clear();
        for (const std::string& folder : {app, user}) {
            SetFileAttributesA((folder + "\\QNZAR_10.LOG").c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        if (row.appFault == ReadOnly) {
            EXPECT_EQ(ReadExistingFile(app + "\\QNZAR_10.LOG"), "kept");
        }
    }
    // A place on no drive, then the user's folder, made as it is needed.
    DeletePath(user);
    CString strPath;
    const std::vector<CString> unreachable = {
        "\\\\?\\Volume{00000000-0000-0000-0000-000000000000}\\QNZAR_10.LOG", places[1]};
    EXPECT_NE(CreateLaunchLog(unreachable, strPath), nullptr);
    EXPECT_EQ(strPath.str(), user + "\\QNZAR_10.LOG");
}

TEST(LaunchLog, AStoppedRunEndsWithItsBlock) {
    TempDir dir;
    const std::string path = dir.File("QNZAR_10.LOG");
    {
        CLaunchLog log(path.c_str(), ProgramLogTexts());
        log.WriteBlock("a.exe", 33);
        log.WriteStopped(1, 300);
        log.Close();
    }
    EXPECT_EQ(ReadExistingFile(path),
              "Launching : a.exe, Return value is : 33 (OK if above 32)\r\n\r\n"
              "Stopped : 1 of 300 entries\r\n\r\n");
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
    // This keeps the subtraction below from wrapping round and leaves a filler of more than 8192
    // bytes.
    ASSERT_GT(freeBytes.QuadPart, 16384u);
    WriteFileBytes(filler, std::string(static_cast<size_t>(freeBytes.QuadPart) - 8192, 'f'));

    const std::string command(2000, 'c');
    const std::string block =
        "Launching : " + command + ", Return value is : 2 (OK if above 32)\r\n\r\n";
    int nWritten = 0;
    {
        CLaunchLog log(path.c_str(), ProgramLogTexts());
        try {
            // Only blocks whose write returned are counted, so the failing one is left out. The
            // limit of 100 ends the loop on a disk that never fills.
            for (; nWritten < 100; ++nWritten) {
                log.WriteBlock(command.c_str(), 2);
            }
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, CFileException::diskFull);
        }
    }
    // A block here is 2054 bytes, so the 8192 bytes left free have room for three; two are asked
    // for, as the file system may take some space itself.
    EXPECT_GE(nWritten, 2);
    EXPECT_LT(nWritten, 100) << "the disk never filled";
    // Every block before the failing one is in the file, whole.
    std::string bytes = ReadFileBytes(path);
    // The size may be larger than the counted blocks, because part of the failing block can have
    // reached the disk.
    EXPECT_GE(bytes.size(), block.size() * nWritten);
    EXPECT_EQ(bytes.substr(0, block.size()), block);
}

} // namespace
