// Entries turned off in list files: a line that begins with ";" is an entry
// turned off, its text the rest of the line, in every encoding a list file
// comes in; the writer puts the ";" back, so such lines load and save byte
// for byte, and every other line reads as it always has.
#include "listfile/atomic_save.h"
#include "listfile/listfile_reader.h"
#include "support/launch_entries.h"
#include "support/test_paths.h"
#include "unit/list_file_cases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using list_file_cases::Utf16Bytes;
using testing_support::Hex;

// One entry as the reader gives it.
struct Read {
    std::string text;
    bool bTurnedOff;
    bool operator==(const Read& other) const {
        return text == other.text && bTurnedOff == other.bTurnedOff;
    }
};

void PrintTo(const Read& read, std::ostream* out) {
    *out << (read.bTurnedOff ? "off \"" : "on \"") << read.text << "\"";
}

struct Row {
    const char* name;
    std::string bytes;      // the file as found
    std::vector<Read> read; // its entries
    std::string saved;      // the file Save as writes of them
};

std::vector<Row> Rows() {
    const std::string kLittle = "\xFF\xFE";
    const std::string kBig = "\xFE\xFF";
    return {
        {"an entry turned off", ";c:\\a.exe\n", {{"c:\\a.exe", true}}, ";c:\\a.exe\n"},
        {"with arguments", ";c:\\a.exe --x y\n", {{"c:\\a.exe --x y", true}}, ";c:\\a.exe --x y\n"},
        {"a lone ;", ";\n", {{"", true}}, ";\n"},
        {"; and a blank", "; \n", {{" ", true}}, "; \n"},
        {"; before a blank and a path", "; c:\\a.exe\n", {{" c:\\a.exe", true}}, "; c:\\a.exe\n"},
        {";; : turned off, its text beginning with ;", ";;\n", {{";", true}}, ";;\n"},
        {";;x", ";;x.exe\n", {{";x.exe", true}}, ";;x.exe\n"},
        {"a blank before the ; : on", " ;x.exe\n", {{" ;x.exe", false}}, " ;x.exe\n"},
        {"a ; inside : on", "x.exe;y\n", {{"x.exe;y", false}}, "x.exe;y\n"},
        {"a fullwidth semicolon : on",
         "\xEF\xBC\x9Bx.exe\n",
         {{"\xEF\xBC\x9Bx.exe", false}},
         "\xEF\xBC\x9Bx.exe\n"},
        {"among entries that are on",
         "a\n;b\n\nc\n;\n",
         {{"a", false}, {"b", true}, {"", false}, {"c", false}, {"", true}},
         "a\n;b\n\nc\n;\n"},
        {"CR LF line ends", ";a\r\nb\r\n", {{"a", true}, {"b", false}}, ";a\nb\n"},
        {"the last line without its end", "a\n;b", {{"a", false}, {"b", true}}, "a\n;b\n"},
        {"after a UTF-8 byte order mark", "\xEF\xBB\xBF;a\n", {{"a", true}}, ";a\n"},
        {"a NUL cuts the text", std::string(";a\0b\n", 5), {{"a", true}}, ";a\n"},
        {"Ctrl-Z ends the file", ";a\n\x1A;b\n", {{"a", true}}, ";a\n"},
        {"in an 8-bit file",
         ";caf\xE9.exe\n\xE9t\xE9\n",
         {{"caf\xC3\xA9.exe", true}, {"\xC3\xA9t\xC3\xA9", false}},
         ";caf\xC3\xA9.exe\n\xC3\xA9t\xC3\xA9\n"},
        {"in UTF-16, little-endian",
         kLittle + Utf16Bytes(u";c:\\程序.exe\r\nb\r\n;\r\n", false),
         {{"c:\\程序.exe", true}, {"b", false}, {"", true}},
         ";c:\\程序.exe\nb\n;\n"},
        {"in UTF-16, big-endian",
         kBig + Utf16Bytes(u";c:\\程序.exe\n;;\n", true),
         {{"c:\\程序.exe", true}, {";", true}},
         ";c:\\程序.exe\n;;\n"},
    };
}

TEST(ListFileTurnedOff, LinesWithTheMarkReadAsEntriesTurnedOffAndSaveBack) {
    testing_support::TempDir dir;
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.name);
        const std::string from = dir.File("from.qzr");
        const std::string to = dir.File("to.qzr");
        testing_support::WriteTestFile(from, row.bytes);
        std::vector<CLaunchEntry> entries = ReadListFile(from.c_str());
        std::vector<Read> read;
        for (const CLaunchEntry& entry : entries) {
            read.push_back({entry.strText.str(), entry.bTurnedOff != FALSE});
        }
        EXPECT_EQ(read, row.read) << Hex(row.bytes);
        SaveListFile(to.c_str(), testing_support::LaunchListOf(std::move(entries)));
        const std::string saved = testing_support::ReadExistingFile(to);
        EXPECT_EQ(saved, row.saved) << Hex(saved);
    }
}

} // namespace
