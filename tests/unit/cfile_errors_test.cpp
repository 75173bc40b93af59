// Files that cannot be opened or read: each failure is a CFileException that
// names the file, and nothing blocks or gets created on the way.
#include "support/test_paths.h"
#include "framework/cfile.h"
#include "listfile/listfile_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs a shared table of unusable paths through the CFile constructor, once for reading and once
// for creating, then takes two harder failures through ReadListFile: a file another handle holds
// exclusively and a disk file whose read fails. The table is built from a test's own temporary
// directory, so listing that directory at the end shows whether a refused open left something
// behind. A call that returns normally is itself a failure, recorded inside the try block.
struct OpenCase {
    std::string name;
    std::string path;
    int cause;
};

// Takes the directory because several rows need a parent that exists, so that just the last part
// of the path is at fault. The directory has to stay empty: "missing.qzr" must be absent, and both
// callers check the listing afterwards.
std::vector<OpenCase> BadPaths(const testing_support::TempDir& dir) {
    return {
        {"missing file", dir.File("missing.qzr"), CFileException::fileNotFound},
        {"missing directory", dir.File("nowhere\\list.qzr"), CFileException::badPath},
        {"directory", dir.Path(), CFileException::accessDenied},
        {"directory with a final backslash", dir.Path() + "\\", CFileException::accessDenied},
        {"NUL", "NUL", CFileException::accessDenied},
        {"CON", "CON", CFileException::accessDenied},
        {"COM1", "COM1", CFileException::accessDenied},
        {"device name with a directory and an extension", dir.File("com1.qzr"),
         CFileException::accessDenied},
        {"pipe namespace", "\\\\.\\pipe\\quenzar", CFileException::accessDenied},
        {"path of 300 characters", dir.File(std::string(300, 'n') + ".qzr"),
         CFileException::badPath},
        {"path of 5,000 characters", "C:\\" + std::string(5000, 'n'), CFileException::badPath},
        {"empty name", "", CFileException::badPath},
    };
}

TEST(CFileErrors, OpeningForReadingThrowsTheCauseAndTheName) {
    testing_support::TempDir dir;
    for (const OpenCase& c : BadPaths(dir)) {
        SCOPED_TRACE(c.name);
        try {
            CFile file(c.path.c_str(), CFile::modeRead);
            ADD_FAILURE() << "opened " << c.path;
        } catch (const CFileException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << "os error " << e.m_lOsError;
            // The name is compared as it was passed in, so "NUL" must not come back expanded to a
            // full path, and the empty name must stay empty.
            EXPECT_EQ(e.m_strFileName.str(), c.path);
        }
    }
    EXPECT_TRUE(testing_support::ListDirectory(dir.Path()).empty());
}

TEST(CFileErrors, CreatingThrowsAndCreatesNothing) {
    testing_support::TempDir dir;
    for (const OpenCase& c : BadPaths(dir)) {
        // The cause serves here just to pick out the "missing file" row, where creating would
        // succeed. The other causes are not compared in this test.
        if (c.cause == CFileException::fileNotFound) {
            continue; // creating a missing file is what create is for
        }
        SCOPED_TRACE(c.name);
        EXPECT_THROW(CFile(c.path.c_str(), CFile::modeCreate | CFile::modeWrite), CFileException);
    }
    EXPECT_TRUE(testing_support::ListDirectory(dir.Path()).empty());
}

TEST(CFileErrors, FileOpenedExclusivelyElsewhereIsASharingViolation) {
    testing_support::TempDir dir;
    std::string path = dir.File("busy.qzr");
    testing_support::WriteTestFile(path, "a\n");
    // Share mode 0 refuses every later open while this handle lives, so it must stay open until
    // ReadListFile has been tried.
    HANDLE hOther = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(hOther, INVALID_HANDLE_VALUE);
    try {
        ReadListFile(path.c_str());
        ADD_FAILURE() << "read a file held exclusively";
    } catch (const CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
        EXPECT_EQ(e.m_strFileName.str(), path);
    }
    ::CloseHandle(hOther);
}

TEST(CFileErrors, ReadErrorThrowsNamingTheFile) {
    // Under Wine the host's /proc/self/mem is a disk file whose first page
    // cannot be read: a real read error. (Wine does not enforce byte-range
    // locks on reads, so a locked region cannot serve.)
    const std::string path = "Z:\\proc\\self\\mem";
    // Where this path does not exist, as on plain Windows, the test is skipped. Going on would
    // report a missing file and not a read error.
    if (::GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        GTEST_SKIP() << "no unreadable disk file on this platform";
    }
    try {
        ReadListFile(path.c_str());
        ADD_FAILURE() << "read " << path;
    } catch (const CFileException& e) {
        // Only the presence of a cause and of a system error is checked, since the test needs a
        // failed read and not one particular error code.
        EXPECT_NE(e.m_cause, CFileException::none);
        EXPECT_NE(e.m_lOsError, 0);
        EXPECT_EQ(e.m_strFileName.str(), path);
    }
}

} // namespace
