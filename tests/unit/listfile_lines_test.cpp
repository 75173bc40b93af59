// The line rules of launch-list files, one table run through every encoding
// a list file comes in: 8-bit or UTF-8 text, UTF-8 after its byte order
// mark, and UTF-16 in either byte order after its mark.
#include "framework/cstdiofile.h"
#include "listfile/listfile_reader.h"
#include "support/test_paths.h"
#include "unit/list_file_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using list_file_cases::Entries;
using list_file_cases::ReadCase;
using list_file_cases::ToStrings;

// Text of ASCII characters and control bytes and the entries it loads as,
// in whatever encoding it is written.
struct LineCase {
    const char* name;
    std::string text;
    Entries entries;
};

// Files the writer never makes but editors and other programs do.
std::vector<LineCase> LineCases() {
    const std::string longLine(1000, 'L');
    // A CR LF split across a 64 KB read must still be one line end.
    const std::string edge(65535, 'e');
    return {
        {"CR LF line ends", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"CR LF line ends of a path", "c:\\a.exe\r\nb\r\n", {"c:\\a.exe", "b"}},
        {"LF line ends", "a\nb\n", {"a", "b"}},
        {"CR LF and LF mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
        {"CR inside a line stays", "a\rb\n", {"a\rb"}},
        {"a lone CR stays, also at the end", "a\rb\r\nc\r", {"a\rb", "c\r"}},
        {"CR before CR LF stays", "a\r\r\n", {"a\r"}},
        {"CR-only line ends make one entry", "a\rb\rc\r", {"a\rb\rc\r"}},
        {"CR before Ctrl-Z stays", "a\r\x1A\n", {"a\r"}},
        {"Ctrl-Z at the end gives no entry", "a\n\x1A", {"a"}},
        {"Ctrl-Z ends the input",
         "a\nb\x1A"
         "c\nd\n",
         {"a", "b"}},
        {"Ctrl-Z after a CR LF line ends the input",
         "ab\r\ncd\x1A"
         "ef",
         {"ab", "cd"}},
        {"Ctrl-Z inside a line",
         "ab\x1A"
         "cd\n",
         {"ab"}},
        {"Ctrl-Z first gives an empty list",
         "\x1A"
         "a\n",
         {}},
        {"last line without LF is kept whole", "a\nlast", {"a", "last"}},
        {"last line without its CR LF", "a\r\nlast", {"a", "last"}},
        {"single line without LF", "only", {"only"}},
        {"text of a line ends at a NUL", std::string("ab\0cd\nx\n", 8), {"ab", "x"}},
        {"a NUL before CR LF", std::string("ab\0cd\r\nnext\n", 12), {"ab", "next"}},
        {"line that is only a NUL", std::string("\0\nx", 3), {"", "x"}},
        {"1,000-character line is one entry", longLine + "\nnext\n", {longLine, "next"}},
        {"CR LF across a 64 KB read", edge + "\r\nafter\n", {edge, "after"}},
        {"lone CR at the end of a 64 KB read", edge + "\rx\n", {edge + "\rx"}},
        {"empty lines only", "\n\n", {"", ""}},
        {"empty lines", "\r\n\na\n\n", {"", "", "a", ""}},
        {"empty file", "", {}},
    };
}

// One way of writing text to a list file.
struct Encoding {
    const char* name;
    std::string (*encode)(const std::string& text);
};

// The text's characters as UTF-16 units (it holds ASCII only).
std::u16string Widened(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

const Encoding kEncodings[] = {
    {"8-bit", [](const std::string& text) { return text; }},
    {"UTF-8 with its mark", [](const std::string& text) { return "\xEF\xBB\xBF" + text; }},
    {"UTF-16 little-endian",
     [](const std::string& text) {
         return "\xFF\xFE" + list_file_cases::Utf16Bytes(Widened(text), false);
     }},
    {"UTF-16 big-endian",
     [](const std::string& text) {
         return "\xFE\xFF" + list_file_cases::Utf16Bytes(Widened(text), true);
     }},
};

TEST(ListFileLines, EveryEncodingFollowsTheOneTableOfLineRules) {
    for (const Encoding& encoding : kEncodings) {
        SCOPED_TRACE(encoding.name);
        std::vector<ReadCase> cases;
        for (const LineCase& c : LineCases()) {
            cases.push_back({c.name, encoding.encode(c.text), c.entries});
        }
        list_file_cases::ExpectEachLoads(cases);
    }
}

// Text written with the program's text-mode writes (CR LF line ends) loads
// back as the lines written.
TEST(ListFileLines, TextWrittenWithCrLfLineEndsLoadsAsItsLines) {
    testing_support::TempDir dir;
    std::string path = dir.File("text.txt");
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        file.WriteString("first\n\nthird \xE9\n");
        file.Close();
    }
    EXPECT_EQ(ToStrings(ReadListFile(path.c_str())), (Entries{"first", "", "third é"}));
}

} // namespace
