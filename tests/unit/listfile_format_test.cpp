// The launch-list file layout, byte for byte: what the writer produces and
// what the reader makes of files written by us or by text editors.
#include "support/launch_entries.h"
#include "support/test_paths.h"
#include "unit/list_file_cases.h"
#include "listfile/atomic_save.h"
#include "listfile/listfile_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using list_file_cases::Entries;
using list_file_cases::ToStrings;
using testing_support::Hex;

struct FileCase {
    const char* name;
    Entries entries;
    std::string bytes;
};

// Lists whose file is exactly these bytes, and which load back unchanged.
std::vector<FileCase> RoundTripCases() {
    return {
        {"three entries, one empty", {"a", "", "b"}, std::string("\x61\x0A\x0A\x62\x0A")},
        {"empty list", {}, ""},
        {"one empty entry", {""}, "\n"},
        {"blanks kept",
         {" lead", "trail ", "c:\\my lists\\a b.exe"},
         " lead\ntrail \nc:\\my lists\\a b.exe\n"},
        {"case kept", {"C:\\Apps\\Edit.EXE"}, "C:\\Apps\\Edit.EXE\n"},
        {"characters beyond ASCII, in UTF-8",
         {"€Ÿ\u00A0éÿ", "café.txt", "Жωか😀"},
         "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xA9\xC3\xBF\ncaf\xC3\xA9.txt\n"
         "\xD0\x96\xCF\x89\xE3\x81\x8B\xF0\x9F\x98\x80\n"},
        {"1,000-character entry", {std::string(1000, 'x')}, std::string(1000, 'x') + "\n"},
        {"399-character entry", {std::string(399, 'y'), "z"}, std::string(399, 'y') + "\nz\n"},
    };
}

TEST(ListFileFormat, SaveWritesExactBytesAndLoadGivesTheEntriesBack) {
    testing_support::TempDir dir;
    for (const FileCase& c : RoundTripCases()) {
        SCOPED_TRACE(c.name);
        std::string path = dir.File("list.qzr");
        SaveListFile(path.c_str(), testing_support::LaunchListOf(c.entries));
        std::string written = testing_support::ReadExistingFile(path);
        EXPECT_EQ(written, c.bytes) << Hex(written);
        EXPECT_EQ(ToStrings(ReadListFile(path.c_str())), c.entries);
    }
}

TEST(ListFileFormat, BinaryFileLoadsWithoutLosingAByte) {
    // Every byte value but the line ends, NUL and Ctrl-Z, in one line: not
    // UTF-8, so each byte is read as its Windows-1252 character.
    testing_support::TempDir dir;
    std::string line;
    for (int b = 1; b < 256; ++b) {
        if (b != '\n' && b != '\r' && b != 0x1A) {
            line += static_cast<char>(b);
        }
    }
    std::string ascii;
    for (int b = 1; b < 0x80; ++b) {
        if (b != '\n' && b != '\r' && b != 0x1A) {
            ascii += static_cast<char>(b);
        }
    }
    // 0x80 to 0xFF as Windows-1252 reads them, in UTF-8; the five bytes it
    // leaves unassigned (81, 8D, 8F, 90, 9D) stand for U+0081 and so on.
    const std::string upper = "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
                              "\u0090‘’“”•–—˜™š›œ\u009DžŸ"
                              "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯"
                              "°±²³´µ¶·¸¹º»¼½¾¿"
                              "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ"
                              "ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"
                              "àáâãäåæçèéêëìíîï"
                              "ðñòóôõö÷øùúûüýþÿ";
    const std::string read = ascii + upper;
    std::string path = dir.File("binary.qzr");
    testing_support::WriteTestFile(path, line + "\n" + line);
    EXPECT_EQ(ToStrings(ReadListFile(path.c_str())), (Entries{read, read}));
}

TEST(ListFileFormat, HundredThousandEntriesRoundTrip) {
    testing_support::TempDir dir;
    Entries entries;
    std::string expected;
    for (int i = 0; i < 100000; ++i) {
        std::string entry = "c:\\programs\\tool" + std::to_string(i) + "\\" +
                            std::string(static_cast<size_t>(40 + i % 80), 'p') + ".exe";
        expected += entry + "\n";
        entries.push_back(entry);
    }
    std::string path = dir.File("big.qzr");
    SaveListFile(path.c_str(), testing_support::LaunchListOf(entries));
    Entries loaded = ToStrings(ReadListFile(path.c_str()));
    EXPECT_TRUE(testing_support::ReadExistingFile(path) == expected);
    EXPECT_TRUE(loaded == entries);
}

TEST(ListFileFormat, FiftyMegabyteFileLoads) {
    testing_support::TempDir dir;
    std::string line(99, 'q');
    std::string bytes;
    bytes.reserve(50u * 1024 * 1024);
    while (bytes.size() < 50u * 1024 * 1024) {
        bytes += line + "\n";
    }
    std::string path = dir.File("huge.qzr");
    testing_support::WriteTestFile(path, bytes);
    std::vector<CLaunchEntry> loaded = ReadListFile(path.c_str());
    ASSERT_EQ(loaded.size(), bytes.size() / 100);
    EXPECT_EQ(loaded.front().strText.str(), line);
    EXPECT_EQ(loaded.back().strText.str(), line);
}

} // namespace
