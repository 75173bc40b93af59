// Launch-list files saved as UTF-16, as Windows' own editors save "Unicode"
// text: read in either byte order (by the line rules of every list file,
// listfile_lines_test.cpp), every script whole, and saved back as UTF-8.
#include "listfile/atomic_save.h"
#include "listfile/listfile_reader.h"
#include "support/test_paths.h"
#include "unit/list_file_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using list_file_cases::ReadCase;
using list_file_cases::Utf16Bytes;

const std::string kLittle = "\xFF\xFE";
const std::string kBig = "\xFE\xFF";

// The same text in each byte order, each with its mark.
std::vector<ReadCase> BothOrders(const char* name, const std::u16string& text,
                                 const std::vector<std::string>& entries) {
    return {{name, kLittle + Utf16Bytes(text, false), entries},
            {name, kBig + Utf16Bytes(text, true), entries}};
}

const std::string kReplacement = "\xEF\xBF\xBD"; // U+FFFD in UTF-8

std::vector<ReadCase> Utf16Cases() {
    const std::vector<std::vector<ReadCase>> groups = {
        BothOrders("Chinese, Japanese and Korean names", u"c:\\程序\\エディタ\\편집기.exe\r\n",
                   {"c:\\程序\\エディタ\\편집기.exe"}),
        BothOrders("Cyrillic and Greek", u"Редактор Πρόγραμμα.txt\n", {"Редактор Πρόγραμμα.txt"}),
        BothOrders("emoji, a surrogate pair", u"c:\\Tools \U0001F680\\go.exe\n",
                   {"c:\\Tools \xF0\x9F\x9A\x80\\go.exe"}),
        BothOrders("unpaired high surrogate",
                   u"a\xD83D"
                   u"b\n",
                   {"a" + kReplacement + "b"}),
        BothOrders("unpaired low surrogate", u"a\xDE80\n", {"a" + kReplacement}),
        BothOrders("high surrogate at the end", u"a\n\xD83D", {"a", kReplacement}),
        BothOrders("a second mark is a character",
                   u"\xFEFF"
                   u"x\n",
                   {"\xEF\xBB\xBFx"}),
        {{"odd byte at the end, little-endian",
          kLittle + Utf16Bytes(u"a\r\nb", false) + "c",
          {"a", "b" + kReplacement}},
         {"odd byte at the end, big-endian",
          kBig + Utf16Bytes(u"a\n", true) + "c",
          {"a", kReplacement}},
         {"odd byte alone after the mark", kLittle + "z", {kReplacement}},
         // Without a mark, UTF-16 stays 8-bit text: the NUL after "a" ends its
         // line, and the NUL after the line feed is a last line of its own.
         {"UTF-16 without a mark is 8-bit text", Utf16Bytes(u"ab\n", false), {"a", ""}},
         {"FF alone is 8-bit text", "\xFF", {"\xC3\xBF"}}},
    };
    std::vector<ReadCase> cases;
    for (const std::vector<ReadCase>& group : groups) {
        cases.insert(cases.end(), group.begin(), group.end());
    }
    return cases;
}

TEST(ListFileUtf16, FilesInEitherByteOrderLoadAsUtf8Entries) {
    list_file_cases::ExpectEachLoads(Utf16Cases());
}

// A long file crosses the reader's buffer: every line comes back whole.
TEST(ListFileUtf16, ALongFileLoadsWhole) {
    std::u16string text;
    std::vector<std::string> entries;
    for (int i = 0; i < 20000; ++i) {
        std::string entry = "c:\\程序\\" + std::to_string(i) + ".exe";
        entries.push_back(entry);
        std::u16string line = u"c:\\程序\\";
        for (char ch : std::to_string(i)) {
            line += static_cast<char16_t>(ch);
        }
        text += line + u".exe\r\n";
    }
    list_file_cases::ExpectEachLoads(
        {{"20,000 lines", kLittle + Utf16Bytes(text, false), entries}});
}

// Save as writes what it read as UTF-8, without a mark.
TEST(ListFileUtf16, SaveWritesUtf8) {
    testing_support::TempDir dir;
    const std::string from = dir.File("unicode.qzr");
    const std::string to = dir.File("saved.qzr");
    testing_support::WriteTestFile(from, kLittle + Utf16Bytes(u"c:\\文件\\a.exe\r\nb\r\n", false));
    SaveListFile(to.c_str(), testing_support::LaunchListOf(ReadListFile(from.c_str())));
    EXPECT_EQ(testing_support::ReadExistingFile(to), "c:\\文件\\a.exe\nb\n");
}

} // namespace
