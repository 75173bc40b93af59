// What the launch-list file tests share: entries as plain strings, a table
// of files given by their bytes with the entries each loads as, and text as
// the bytes of UTF-16.
#pragma once

#include "framework/cstring.h"
#include "listfile/listfile_reader.h"
#include "support/launch_entries.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace list_file_cases {

using Entries = std::vector<std::string>;

// The entries read, each as its list-file line (";" before one turned off).
inline Entries ToStrings(const std::vector<CLaunchEntry>& entries) {
    return testing_support::LinesOf(entries);
}

// The UTF-16 units as bytes in the byte order asked for.
inline std::string Utf16Bytes(const std::u16string& text, bool bBigEndian) {
    std::string bytes;
    for (char16_t unit : text) {
        char chLow = static_cast<char>(unit & 0xFF);
        char chHigh = static_cast<char>(unit >> 8);
        bytes += bBigEndian ? std::string{chHigh, chLow} : std::string{chLow, chHigh};
    }
    return bytes;
}

// A file of exactly these bytes and the entries it loads as.
struct ReadCase {
    const char* name;
    std::string bytes;
    Entries entries;
};

// Writes each case's bytes to a file and checks what the reader makes of it.
inline void ExpectEachLoads(const std::vector<ReadCase>& cases) {
    testing_support::TempDir dir;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = dir.File("list.qzr");
        testing_support::WriteTestFile(path, c.bytes);
        EXPECT_EQ(ToStrings(ReadListFile(path.c_str())), c.entries)
            << testing_support::Hex(c.bytes);
    }
}

} // namespace list_file_cases
