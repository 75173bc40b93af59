// Saving never loses the old file: a failed save leaves it byte for byte and
// leaves no temporary file behind; a successful one replaces it whole.
#include "support/launch_entries.h"
#include "support/test_paths.h"
#include "listfile/atomic_save.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::string kOldBytes = "old entry\r\nsecond old entry\n";

CLaunchList SomeEntries() {
    return testing_support::LaunchListOf(
        testing_support::Lines{"c:\\new\\one.exe", "c:\\new\\two.txt"});
}

TEST(AtomicSave, ReplacedFileKeepsNothingOfTheOldOne) {
    testing_support::TempDir dir;
    std::string path = dir.File("work.qzr");
    testing_support::WriteTestFile(path, kOldBytes + std::string(5000, 'o'));
    SaveListFile(path.c_str(), testing_support::LaunchListOf(testing_support::Lines{"x"}));
    EXPECT_EQ(testing_support::ReadExistingFile(path), "x\n");
    EXPECT_EQ(testing_support::ListDirectory(dir.Path()), std::vector<std::string>{"work.qzr"});
}

// The identity of the file at this path on its volume: a rename brings
// another file's, a write in place keeps it.
ULONGLONG FileIndex(const std::string& path) {
    HANDLE hFile = ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    BY_HANDLE_FILE_INFORMATION info{};
    EXPECT_TRUE(::GetFileInformationByHandle(hFile, &info)) << path;
    ::CloseHandle(hFile);
    return (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
}

// The save puts a new file in the target's place. A second name of the old
// file, made before the save, still reads the old bytes: a save written in
// place would have changed them. (A handle held open on the target would
// stop the rename itself, share mode or not.)
TEST(AtomicSave, TargetIsReplacedByANewFileAndTheOldOneKeepsItsBytes) {
    testing_support::TempDir dir;
    testing_support::TempDir elsewhere; // on the same volume, outside the target's directory
    std::string path = dir.File("work.qzr");
    std::string oldName = elsewhere.File("old.qzr");
    testing_support::WriteTestFile(path, kOldBytes);
    ASSERT_TRUE(::CreateHardLinkA(oldName.c_str(), path.c_str(), nullptr));
    ULONGLONG nOldIndex = FileIndex(path);

    SaveListFile(path.c_str(), SomeEntries());

    EXPECT_NE(FileIndex(path), nOldIndex);
    EXPECT_EQ(testing_support::ReadExistingFile(oldName), kOldBytes);
    EXPECT_EQ(testing_support::ReadExistingFile(path), "c:\\new\\one.exe\nc:\\new\\two.txt\n");
    EXPECT_EQ(testing_support::ListDirectory(dir.Path()), std::vector<std::string>{"work.qzr"});
}

// A target another program holds open without delete sharing cannot be
// renamed over: the save fails naming the target, which keeps its bytes,
// and the temporary file is gone.
TEST(AtomicSave, FailedRenameKeepsTheOldBytesAndLeavesNoTemporaryFile) {
    testing_support::TempDir dir;
    std::string path = dir.File("held.qzr");
    testing_support::WriteTestFile(path, kOldBytes);
    HANDLE hOther = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    try {
        SaveListFile(path.c_str(), SomeEntries());
        ADD_FAILURE() << "replaced a file held without delete sharing";
    } catch (const CFileException& e) {
        EXPECT_NE(e.m_lOsError, 0);
        EXPECT_EQ(e.m_strFileName.str(), path);
    }
    ::CloseHandle(hOther);
    EXPECT_EQ(testing_support::ReadExistingFile(path), kOldBytes);
    EXPECT_EQ(testing_support::ListDirectory(dir.Path()), std::vector<std::string>{"held.qzr"});
}

TEST(AtomicSave, RelativeNameSavesInTheCurrentDirectory) {
    testing_support::TempDir dir;
    char previous[MAX_PATH] = {};
    ::GetCurrentDirectoryA(sizeof previous, previous);
    ASSERT_TRUE(::SetCurrentDirectoryA(dir.Path().c_str()));
    SaveListFile("plain.qzr", SomeEntries());
    ::SetCurrentDirectoryA(previous);
    EXPECT_EQ(testing_support::ReadExistingFile(dir.File("plain.qzr")),
              "c:\\new\\one.exe\nc:\\new\\two.txt\n");
    EXPECT_EQ(testing_support::ListDirectory(dir.Path()), std::vector<std::string>{"plain.qzr"});
}

TEST(AtomicSave, ReadOnlyTargetIsRefusedAndKeptByteForByte) {
    // Checked by attribute, so it holds also where the platform lets an
    // administrator write read-only files.
    testing_support::TempDir dir;
    std::string path = dir.File("locked.qzr");
    testing_support::WriteTestFile(path, kOldBytes);
    ASSERT_TRUE(::SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    try {
        SaveListFile(path.c_str(), SomeEntries());
        ADD_FAILURE() << "saved over a read-only file";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
        EXPECT_EQ(e.m_strFileName.str(), path);
    }
    EXPECT_EQ(testing_support::ReadExistingFile(path), kOldBytes);
    EXPECT_TRUE(::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(testing_support::ListDirectory(dir.Path()), std::vector<std::string>{"locked.qzr"});
}

struct BadTarget {
    std::string name;
    std::string path;
};

TEST(AtomicSave, TargetsThatAreNotFilesAreRefused) {
    testing_support::TempDir dir;
    ASSERT_TRUE(::CreateDirectoryA(dir.File("sub").c_str(), nullptr));
    const BadTarget targets[] = {
        {"directory", dir.File("sub")},
        {"NUL", "NUL"},
        {"CON", "CON"},
        {"COM1", "COM1"},
        {"device name in the directory", dir.File("nul.qzr")},
        {"missing directory", dir.File("nowhere\\list.qzr")},
        {"path of 300 characters", dir.File(std::string(300, 's') + ".qzr")},
        {"empty name", ""},
    };
    for (const BadTarget& t : targets) {
        SCOPED_TRACE(t.name);
        try {
            SaveListFile(t.path.c_str(), SomeEntries());
            ADD_FAILURE() << "saved to " << t.path;
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_strFileName.str(), t.path);
        }
    }
    EXPECT_EQ(testing_support::ListDirectory(dir.Path()), std::vector<std::string>{"sub"});
    EXPECT_TRUE(testing_support::ListDirectory(dir.File("sub")).empty());
}

TEST(AtomicSave, FullDiskKeepsTheOldFileByteForByte) {
    std::string drive = testing_support::SmallDrive();
    if (drive.empty()) {
        GTEST_SKIP() << "QUENZAR_SMALL_DRIVE names no small drive";
    }
    ULARGE_INTEGER freeBytes{};
    ASSERT_TRUE(::GetDiskFreeSpaceExA((drive + "\\").c_str(), &freeBytes, nullptr, nullptr));
    std::string path = drive + "\\full.qzr";
    testing_support::ScopedPath pathOnDrive(path);
    testing_support::WriteTestFile(path, kOldBytes);

    // More than the drive can hold.
    const CLaunchList entries = testing_support::LaunchListOf(testing_support::Lines(
        static_cast<size_t>(freeBytes.QuadPart / 100 + 1000), std::string(99, 'f')));
    try {
        SaveListFile(path.c_str(), entries);
        ADD_FAILURE() << "saved more than the drive holds";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::diskFull) << "os error " << e.m_lOsError;
        EXPECT_EQ(e.m_strFileName.str(), path);
    }
    EXPECT_EQ(testing_support::ReadExistingFile(path), kOldBytes);
    EXPECT_EQ(testing_support::ListDirectory(drive), std::vector<std::string>{"full.qzr"});
}

} // namespace
