// The characters of launch-list files: UTF-8 is read and written as it
// stands, a UTF-8 byte order mark is dropped, and lines of older files
// written in an 8-bit code page are read in the system's 8-bit code page.
#include "support/test_paths.h"
#include "unit/list_file_cases.h"
#include "listfile/atomic_save.h"
#include "listfile/list_text.h"
#include "listfile/listfile_reader.h"
#include "platform/code_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using list_file_cases::Entries;
using list_file_cases::ReadCase;
using list_file_cases::ToStrings;
using testing_support::Hex;

// The program runs with UTF-8 as its code page (its manifest says so), and
// the test program carries the same manifest.
TEST(ListFileText, TheProgramsCodePageIsUtf8AndTheSystemsOlderOneIsWestern) {
    EXPECT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
    EXPECT_EQ(platform::ProgramCodePage(), static_cast<UINT>(CP_UTF8));
    // A fresh Wine prefix has an English locale.
    EXPECT_EQ(platform::LegacyAnsiCodePage(), 1252u);
}

// Names of many scripts, in UTF-8: Cyrillic, Greek, CJK and an emoji (four
// bytes, a pair of UTF-16 units).
const std::string kCyrillic = "c:\\Программы\\Редактор.exe";
const std::string kGreek = "c:\\Εφαρμογές\\Πρόγραμμα.exe";
const std::string kCjk = "c:\\程序\\エディタ\\편집기.exe";
const std::string kEmoji = "c:\\Tools \xF0\x9F\x9A\x80\\go.exe";

std::vector<ReadCase> FileCases() {
    return {
        {"UTF-8 of many scripts",
         kCyrillic + "\n" + kGreek + "\r\n" + kCjk + "\n" + kEmoji + "\n",
         {kCyrillic, kGreek, kCjk, kEmoji}},
        {"byte order mark dropped", "\xEF\xBB\xBF" + kCyrillic + "\nb\n", {kCyrillic, "b"}},
        {"byte order mark alone gives an empty list", "\xEF\xBB\xBF", {}},
        {"byte order mark and one empty line", "\xEF\xBB\xBF\n", {""}},
        {"byte order mark before CR LF", "\xEF\xBB\xBF\r\nx\r\n", {"", "x"}},
        {"a second byte order mark is a character",
         "\xEF\xBB\xBF\xEF\xBB\xBFx\n",
         {"\xEF\xBB\xBFx"}},
        {"byte order mark only at the start",
         "a\n\xEF\xBB\xBF"
         "b\n",
         {"a", "\xEF\xBB\xBF"
               "b"}},
        {"Windows-1252 file",
         "c:\\donn\xE9"
         "es\\\xE9.exe\r\nc:\\Caf\xE9\\\x80 \x9F.txt\r\n",
         {"c:\\données\\é.exe", "c:\\Café\\€ Ÿ.txt"}},
        {"UTF-8 lines and 8-bit lines mixed",
         "c:\\Café\\a.exe\nc:\\Caf\xE9\\b.exe\n" + kCjk + "\n\xC6rger.exe\n",
         {"c:\\Café\\a.exe", "c:\\Café\\b.exe", kCjk, "Ærger.exe"}},
        {"UTF-8 character cut by a NUL",
         std::string("caf\xC3\0\xA9.exe\nnext\n", 16),
         {"caf\xC3\x83", "next"}},
        {"UTF-8 character cut by the end of the file",
         "a\n\xE2\x82",
         {"a", "\xC3\xA2\xE2\x80\x9A"}},
        {"UTF-8 character cut by the line's end", "x\xD0\nok\n", {"x\xC3\x90", "ok"}},
        {"UTF-8 character cut by Ctrl-Z", "\xE4\xB8\x1A\xAD\n", {"\xC3\xA4\xC2\xB8"}},
        {"overlong form is not UTF-8", "\xC0\xAF\n", {"\xC3\x80\xC2\xAF"}},
        {"encoded surrogate is not UTF-8", "\xED\xA0\x80\n", {"\xC3\xAD\xC2\xA0\xE2\x82\xAC"}},
        {"above U+10FFFF is not UTF-8",
         "\xF4\x90\x80\x80\n",
         {"\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"}},
        // Lines of Windows-1252 that hold a UTF-8 lead byte, or 0x80.
        {"three-byte overlong form is not UTF-8", "Voil\xE0\x85\xBB\n", {"Voilà…»"}},
        {"sequence whose last byte does not continue", "Caf\xE9\xA9 2020\n", {"Café© 2020"}},
        {"0x80 is no ASCII", "Prices in \x80\n", {"Prices in €"}},
        {"long 8-bit line whole", std::string(5000, '\xE9') + "\n", {[] {
             std::string s;
             for (int i = 0; i < 5000; ++i) {
                 s += "\xC3\xA9";
             }
             return s;
         }()}},
        {"empty lines and Ctrl-Z as ever", "\n\xE9\n\n\x1A\xE9\n", {"", "é", ""}},
    };
}

TEST(ListFileText, FilesOfEachKindLoadAsUtf8Entries) {
    list_file_cases::ExpectEachLoads(FileCases());
}

// Save as writes UTF-8 without a byte order mark: a file of valid UTF-8
// saves back byte for byte, an older file saves as UTF-8.
TEST(ListFileText, SaveWritesUtf8WithoutAByteOrderMark) {
    testing_support::TempDir dir;
    struct Row {
        const char* name;
        std::string loaded;
        std::string saved;
    };
    const Row rows[] = {
        {"UTF-8 file", kCyrillic + "\n" + kGreek + "\n" + kCjk + "\n" + kEmoji + "\n",
         kCyrillic + "\n" + kGreek + "\n" + kCjk + "\n" + kEmoji + "\n"},
        {"ASCII file", "c:\\a.exe\n\nb\n", "c:\\a.exe\n\nb\n"},
        {"byte order mark", "\xEF\xBB\xBFx\n", "x\n"},
        {"Windows-1252 file", "\xE9\r\n", "\xC3\xA9\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string from = dir.File("from.qzr");
        std::string to = dir.File("to.qzr");
        testing_support::WriteTestFile(from, row.loaded);
        SaveListFile(to.c_str(), testing_support::LaunchListOf(ReadListFile(from.c_str())));
        std::string written = testing_support::ReadExistingFile(to);
        EXPECT_EQ(written, row.saved) << Hex(written);
    }
}

// The legacy code page is the system's own; on a system that keeps an 8-bit
// code page for the program (Windows before 1903) entries are held in it
// and saved as UTF-8.
TEST(ListFileText, LinesConvertBetweenTheCodePagesTheyNameOnly) {
    struct Row {
        const char* name;
        std::string line;
        UINT program;
        UINT legacy;
        std::string entry;
    };
    const Row rows[] = {
        {"Cyrillic legacy code page", "\xC6\xE4\xF9.exe", CP_UTF8, 1251, "Ждщ.exe"},
        {"Greek legacy code page", "\xD9\xEC\xE5\xE3\xE1", CP_UTF8, 1253, "Ωμεγα"},
        {"UTF-8 held in an 8-bit program code page", "café", 1252, 1252, "caf\xE9"},
        {"8-bit line in its own program code page", "caf\xE9", 1252, 1252, "caf\xE9"},
        {"ASCII untouched", "a\rb", 1251, 1253, "a\rb"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(DecodeListLine(row.line.data(), row.line.size(), row.program, row.legacy).str(),
                  row.entry);
    }
    EXPECT_EQ(EncodeListEntry(CString("caf\xE9"), 1252), "café");
    EXPECT_EQ(EncodeListEntry(CString(kCjk.c_str()), CP_UTF8), kCjk);
}

} // namespace
