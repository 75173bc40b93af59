// The parts of a path, each rule once: the folder, the file part in the
// separators its caller counts, the title and the trailing backslashes; and
// what stands at a path, on real files.
#include "platform/path_parts.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

namespace {

TEST(PathParts, EachPartOfAPath) {
    struct Row {
        const char* path;
        const char* folder;
        const char* filePart;        // after the last backslash
        const char* filePartSlashes; // after the last backslash or slash
        const char* title;
        const char* trimmed; // without its trailing backslashes
    } kRows[] = {
        {"C:\\lists\\work.qzr", "C:\\lists", "work.qzr", "work.qzr", "work", "C:\\lists\\work.qzr"},
        {"C:\\work.qzr", "C:\\", "work.qzr", "work.qzr", "work", "C:\\work.qzr"},
        {"C:\\", "C:\\", "", "", "", "C:\\"},
        {"C:\\docs\\\\", "C:\\docs\\", "", "", "", "C:\\docs"},
        {"C:\\\\\\", "C:\\\\", "", "", "", "C:\\"},
        {"\\\\server\\share\\q.exe", "\\\\server\\share", "q.exe", "q.exe", "q",
         "\\\\server\\share\\q.exe"},
        {"\\\\server\\", "\\\\server", "", "", "", "\\\\server"},
        {"C:/tools/quenzar.exe", "", "C:/tools/quenzar.exe", "quenzar.exe", "C:/tools/quenzar",
         "C:/tools/quenzar.exe"},
        {"C:\\a.b\\name", "C:\\a.b", "name", "name", "name", "C:\\a.b\\name"},
        {"C:\\lists\\work.list.qzr", "C:\\lists", "work.list.qzr", "work.list.qzr", "work.list",
         "C:\\lists\\work.list.qzr"},
        {"C:\\lists\\.qzr", "C:\\lists", ".qzr", ".qzr", ".qzr", "C:\\lists\\.qzr"},
        {"New.qzr", "", "New.qzr", "New.qzr", "New", "New.qzr"},
        {"abc\\", "abc", "", "", "", "abc"},
        {"a\\", "a", "", "", "", "a\\"},
        {"", "", "", "", "", ""},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(platform::FolderPart(row.path), row.folder);
        EXPECT_EQ(platform::FilePart(row.path), row.filePart);
        EXPECT_EQ(platform::FilePart(row.path, "\\/"), row.filePartSlashes);
        EXPECT_EQ(platform::FileTitle(row.path), row.title);
        EXPECT_EQ(platform::WithoutTrailingSeparators(row.path), row.trimmed);
    }
    // The file dialog counts a drive's colon as a separator too.
    EXPECT_EQ(platform::FilePart("C:name.qzr", "\\/:"), "name.qzr");
}

TEST(PathParts, WhatStandsAtAPath) {
    TempDir dir;
    const std::string file = dir.File("list.qzr");
    const std::string folder = dir.File("a folder");
    WriteTestFile(file, "x");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    struct Row {
        const char* name;
        std::string path;
        bool folder;
        bool exists;
    } kRows[] = {
        {"a file", file, false, true},
        {"a folder", folder, true, true},
        {"a folder with its backslash", folder + "\\", true, true},
        {"the root of a drive", "C:\\", true, true},
        {"nothing", dir.File("gone"), false, false},
        {"in a missing folder", dir.File("gone\\list.qzr"), false, false},
        {"an empty path", "", false, false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(platform::IsExistingFolder(row.path.c_str()), row.folder);
        EXPECT_EQ(platform::PathExists(row.path.c_str()), row.exists);
    }
}

} // namespace
