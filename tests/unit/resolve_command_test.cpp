// Command resolution against real WIN.INI [Extensions] values.
#include <gtest/gtest.h>

#include <string>

#include "launcher/resolve_command.h"
#include "support/program_files.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

std::string Resolved(const std::string& entry) {
    CString strEntry(entry.data(), static_cast<int>(entry.size()));
    ResolveCommand(strEntry);
    return strEntry.str();
}

class ResolveCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Associations the cases use; the keys not listed here have none.
        const char* kValues[][2] = {
            {"txt", "D:\\WINDOWS\\NOTEPAD.EXE ^.txt"},
            {"doc", "D:\\WINWORD\\WINWORD.EXE /N ^.DOC"},
            {"tml", "Browser.exe ^.tml"},
            {"n.c", "cc.exe ^.n.c"},
            {"lst", "viewer.exe ^.lst /x"},
            {"bgn", "^.bgn"},
            {"qqq", "C:\\Tools\\Viewer.EXE"},
            {"eee", ""},
            {"acc", "C:\\ÉDIT\\VIEW.EXE ^.acc"},
        };
        for (const auto& value : kValues) {
            ::WriteProfileStringA("Extensions", value[0], value[1]);
        }
    }

    SavedWinIni m_winIni;
};

TEST_F(ResolveCommandTest, GivesTheCommandLineOfEachKindOfEntry) {
    struct Row {
        const char* name;
        std::string entry;
        std::string command;
    };
    const std::string kSame = "<same>";
    const Row kRows[] = {
        // Programs: the last four characters anywhere in ".bat.pif.exe.com".
        {"capitals are a program", "D:\\WINDOWS\\CALC.EXE", kSame},
        {"mixed case", "c:\\tools\\Setup.Bat", kSame},
        {"argument after a program", "c:\\windows\\notepad.exe c:\\autoexec.bat", kSame},
        {"empty entry", "", kSame},
        {"one letter a", "a", kSame},
        {"one letter t", "t", kSame},
        {"exe", "exe", kSame},
        {"COM", "COM", kSame},
        {"t.p", "t.p", kSame},
        // Documents through their association.
        {"marker cut", "c:\\docs\\readme.txt", "d:\\windows\\notepad.exe c:\\docs\\readme.txt"},
        {"whole value lowered", "c:\\docs\\report.doc",
         "d:\\winword\\winword.exe /n c:\\docs\\report.doc"},
        {"entry in capitals finds its marker", "C:\\DOCS\\README.TXT",
         "d:\\windows\\notepad.exe C:\\DOCS\\README.TXT"},
        {"key is the last three characters", "c:\\web\\page.html",
         "browser.exe c:\\web\\page.html"},
        {"short extension", "src\\main.c", "cc.exe src\\main.c"},
        {"text after the marker dropped", "c:\\a.lst", "viewer.exe c:\\a.lst"},
        {"value begins with the marker", "c:\\a.bgn", "c:\\a.bgn"},
        {"program with a document argument", "notepad.exe readme.txt",
         "d:\\windows\\notepad.exe \"notepad.exe readme.txt\""},
        {"accented letters keep their case", "c:\\a.acc", "c:\\Édit\\view.exe c:\\a.acc"},
        // Documents without a marker to cut at.
        {"no association", "c:\\docs\\readme.zzz", "notepad.exe c:\\docs\\readme.zzz"},
        {"two characters", "ab", "notepad.exe ab"},
        {"three characters", "xyz", "notepad.exe xyz"},
        {"value without marker", "c:\\d\\a.qqq", "c:\\tools\\viewer.exe c:\\d\\a.qqq"},
        {"empty value", "c:\\d\\a.eee", "c:\\d\\a.eee"},
        // A document path with blanks reaches the opener as one argument.
        {"blank, association", "c:\\my docs\\a.txt",
         "d:\\windows\\notepad.exe \"c:\\my docs\\a.txt\""},
        {"blank, no association", "c:\\my docs\\a.zzz", "notepad.exe \"c:\\my docs\\a.zzz\""},
        {"quoted by the user", "\"c:\\my docs\\a.zzz\"", "notepad.exe \"c:\\my docs\\a.zzz\""},
        {"blank, no opener", "c:\\my docs\\a.bgn", "c:\\my docs\\a.bgn"},
        // Data that must not be taken for a format or overrun anything.
        {"format characters", "%s%n%x.zzz", "notepad.exe %s%n%x.zzz"},
        {"control and high bytes", "\x01\x1b\x7f\x80\xff.zzz",
         "notepad.exe \x01\x1b\x7f\x80\xff.zzz"},
        {"32,000 characters", std::string(32000, 'k') + ".zzz",
         "notepad.exe " + std::string(32000, 'k') + ".zzz"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Resolved(row.entry), row.command == kSame ? row.entry : row.command);
    }
}

TEST_F(ResolveCommandTest, EveryEndingFoundInTheProgramExtensionsIsAProgram) {
    const char* kEndings[] = {".bat", "bat.", "at.p", "t.pi", ".pif", "pif.", "if.e",
                              "f.ex", ".exe", "exe.", "xe.c", "e.co", ".com"};
    for (const char* ending : kEndings) {
        SCOPED_TRACE(ending);
        std::string entry = std::string("c:\\dir\\name") + ending;
        EXPECT_EQ(Resolved(entry), entry);
    }
    // An ending that does not occur is a document.
    EXPECT_EQ(Resolved("c:\\dir\\name.exx"), "notepad.exe c:\\dir\\name.exx");
}

TEST_F(ResolveCommandTest, ReadsWinIniAnewForEveryDocument) {
    EXPECT_EQ(Resolved("a.zzz"), "notepad.exe a.zzz");
    ::WriteProfileStringA("Extensions", "zzz", "first.exe ^.zzz");
    EXPECT_EQ(Resolved("a.zzz"), "first.exe a.zzz");
    ::WriteProfileStringA("Extensions", "zzz", "second.exe ^.zzz");
    EXPECT_EQ(Resolved("a.zzz"), "second.exe a.zzz");
}

} // namespace
