// Command resolution over real files and real WIN.INI [Extensions] values:
// for each entry, the road it starts by, the command line or item started,
// the program file and the working folder.
#include <gtest/gtest.h>

#include <string>

#include "launcher/resolve_command.h"
#include "support/launch_roads.h"
#include "support/saved_win_ini.h"
#include "support/test_paths.h"

using namespace testing_support;

namespace {

// Goes through the counted CString constructor, so the length comes from the std::string and not
// from a terminating zero. Returns only strCommand; the road, program file and folder are dropped,
// so use it where the command line alone matters.
std::string Resolved(const std::string& entry) {
    return ResolveCommand(CString(entry.data(), static_cast<int>(entry.size()))).strCommand.str();
}

// The path as one argument: quoted when it holds a blank.
std::string Arg(const std::string& path) {
    // Only the space character counts, not a tab. Expected values go through this because the
    // document's path starts with the temporary folder's path, which differs between machines:
    // "C:\t\a.txt" stays bare, "C:\my t\a.txt" comes back in quotes.
    return path.find(' ') != std::string::npos ? "\"" + path + "\"" : path;
}

// Asked from Windows because the drive and folder name differ between machines. Rows append
// "\\notepad.exe" or "\\cmd.exe" to the result, which relies on the path having no trailing
// backslash.
std::string SystemFolder() {
    // Starts as an empty string, so a failed call gives "" instead of stray stack bytes.
    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    return system;
}

// Every case resolves names of files that really exist, or really don't, in a folder of its own,
// against associations written to the user's real profile. Nothing is launched; the tests only
// compare what ResolveCommand answers.
class ResolveCommandTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture and calls this before each test, so a file or folder one
    // test adds under m_dir is not counted on by the next.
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
        // Keys are the last three characters of the file name, dot included where it falls among
        // them: "page.html" is looked up as "tml" and "main.c" as "n.c". The empty string for
        // "eee" writes a key with an empty value, which differs from passing nullptr, as that
        // would delete the key.
        for (const auto& value : kValues) {
            ::WriteProfileStringA("Extensions", value[0], value[1]);
        }
        // Folders come first because the files below are written into them. "a folder" stays empty
        // and is itself an entry of the table.
        for (const char* folder : {"My Programs", "tools", "with blank", "scripts", "my docs",
                                   "a folder", "Мои программы", "Документы"}) {
            CreateDirectoryA(Path(folder).c_str(), nullptr);
        }
        // "My.exe" is the decoy: it sits beside the folder "My Programs", so an unquoted path to
        // "My Programs\\quick tool.exe" cut at its first blank names it. Removing it would leave
        // the quoting rows without their trap.
        for (const char* file : {"readme.txt",
                                 "report.doc",
                                 "page.html",
                                 "main.c",
                                 "a.lst",
                                 "a.bgn",
                                 "a.acc",
                                 "a.qqq",
                                 "a.eee",
                                 "plain.zzq",
                                 "my docs\\a.txt",
                                 "my docs\\a.bgn",
                                 "my docs\\a.zzz",
                                 "My Programs\\quick tool.exe",
                                 "My.exe",
                                 "tools\\x.exe",
                                 "with blank\\x.exe",
                                 "scripts\\run it.cmd",
                                 "Мои программы\\мой редактор.exe",
                                 "Документы\\заметки.txt"}) {
            // One byte is enough, also for the .exe and .cmd names: the rows depend on a file
            // being there under that name, not on its content.
            WriteTestFile(Path(file), "x");
        }
    }

    // Works for names that do not exist as well; the "gone" rows count on that.
    std::string Path(const std::string& name) const { return m_dir.File(name); }

    // Members are constructed before SetUp runs, so this object exists before the first
    // WriteProfileStringA and is destroyed after the test body has ended. Keep it a member; made
    // inside SetUp it would be gone before the test starts.
    SavedWinIni m_winIni;
    TempDir m_dir;
};

TEST_F(ResolveCommandTest, TellsWhatEachKindOfEntryStarts) {
    struct Row {
        const char* name;
        std::string entry;
        const char* road;
        std::string command;
        std::string program; // the program file, empty for none
        std::string folder;  // the working folder, empty for none
    };
    // Stands in the command column for "the entry itself, unchanged". It is swapped for row.entry
    // at the comparison and is never passed to ResolveCommand.
    const std::string kSame = "<same>";
    const std::string dir = m_dir.Path();
    const std::string system = SystemFolder();
    const std::string tool = Path("My Programs\\quick tool.exe");
    const std::string x = Path("tools\\x.exe");
    const std::string blankX = Path("with blank\\x.exe");
    const std::string script = Path("scripts\\run it.cmd");
    const std::string editor = Path("Мои программы\\мой редактор.exe");
    // The type "zzz" has no value in SetUp, so the viewer road in these rows comes from the quotes
    // and not from an association.
    const std::string quotedDoc = "\"" + Path("my docs\\a.zzz") + "\"";
    // Rows are grouped by road, and some differ from a neighbour in one detail. The quick tool
    // path alone names an existing file and gets quoted. With " x.exe" added it still ends in
    // ".exe", so the command stays as typed, and the program file is then "My.exe", the first name
    // Windows finds when it cuts the unquoted line at blanks.
    const Row kRows[] = {
        // Programs: the last four characters anywhere in ".bat.pif.exe.com",
        // started as they stand, missing or not.
        {"capitals are a program", "D:\\WINDOWS\\CALC.EXE", "program", kSame, "", ""},
        {"mixed case", "c:\\tools\\Setup.Bat", "program", kSame, "", ""},
        {"argument after a program", "c:\\windows\\notepad.exe c:\\autoexec.bat", "program", kSame,
         "c:\\windows\\notepad.exe", "c:\\windows"},
        {"empty entry", "", "program", kSame, "", ""},
        {"one letter a", "a", "program", kSame, "", ""},
        {"one letter t", "t", "program", kSame, "", ""},
        {"exe", "exe", "program", kSame, "", ""},
        {"COM", "COM", "program", kSame, "", ""},
        {"t.p", "t.p", "program", kSame, "", ""},
        {"existing program with a blank is quoted", tool, "program", "\"" + tool + "\"", tool,
         Path("My Programs")},
        {"ending like a program, the first word is the program Windows starts", tool + " x.exe",
         "program", kSame, Path("My.exe"), dir},
        {"missing program", Path("gone tool.exe"), "program", kSame, "", ""},
        // Links: a scheme of two letters or more, whatever the entry ends in.
        {"web link", "https://mail.example.com/", "link", kSame, "", ""},
        {"web link ending like a program", "https://mail.example.com", "link", kSame, "", ""},
        {"mail link", "mailto:me@example.com", "link", kSame, "", ""},
        {"settings link", "ms-settings:display", "link", kSame, "", ""},
        {"scheme nobody registered", "qz-none+x.y:inbox", "link", kSame, "", ""},
        {"one letter is a drive", "c:gone.zzz", "not found", kSame, "", ""},
        // Existing documents through their WIN.INI opener, in their folder.
        {"marker cut", Path("readme.txt"), "win.ini",
         "d:\\windows\\notepad.exe " + Arg(Path("readme.txt")), "", dir},
        {"whole value lowered", Path("report.doc"), "win.ini",
         "d:\\winword\\winword.exe /n " + Arg(Path("report.doc")), "", dir},
        {"entry in capitals finds its marker", Path("README.TXT"), "win.ini",
         "d:\\windows\\notepad.exe " + Arg(Path("README.TXT")), "", dir},
        {"key is the last three characters", Path("page.html"), "win.ini",
         "browser.exe " + Arg(Path("page.html")), "", dir},
        {"short extension", Path("main.c"), "win.ini", "cc.exe " + Arg(Path("main.c")), "", dir},
        {"text after the marker dropped", Path("a.lst"), "win.ini",
         "viewer.exe " + Arg(Path("a.lst")), "", dir},
        {"value begins with the marker", Path("a.bgn"), "win.ini", kSame, "", dir},
        {"accented letters keep their case", Path("a.acc"), "win.ini",
         "c:\\Édit\\view.exe " + Arg(Path("a.acc")), "", dir},
        {"value without marker", Path("a.qqq"), "win.ini",
         "c:\\tools\\viewer.exe " + Arg(Path("a.qqq")), "", dir},
        {"empty value", Path("a.eee"), "win.ini", kSame, "", dir},
        {"blank, association", Path("my docs\\a.txt"), "win.ini",
         "d:\\windows\\notepad.exe \"" + Path("my docs\\a.txt") + "\"", "", Path("my docs")},
        {"blank, no opener", Path("my docs\\a.bgn"), "win.ini", kSame, "", Path("my docs")},
        // Existing items nobody names an opener for: the shell.
        {"type nobody registered", Path("plain.zzq"), "shell", kSame, "", dir},
        {"folder", Path("a folder"), "shell", kSame, "", dir},
        // Quoted by the user: notepad.exe, in the document's folder.
        {"quoted existing document", quotedDoc, "viewer", "notepad.exe " + quotedDoc, "",
         Path("my docs")},
        {"quoted existing document and more", quotedDoc + " --x", "viewer",
         "notepad.exe " + quotedDoc + " --x", "", Path("my docs")},
        // A program followed by arguments: the longest text up to a blank
        // that names a program file, quoted when it holds blanks.
        {"program and arguments", x + " --profile work", "program", kSame, x, Path("tools")},
        {"quoted program and arguments", "\"" + blankX + "\" quoted arg", "program", kSame, blankX,
         Path("with blank")},
        {"quoted program alone", "\"" + blankX + "\"", "program", kSame, blankX,
         Path("with blank")},
        {"not the decoy beside the folder", tool + " --x", "program", "\"" + tool + "\" --x", tool,
         Path("My Programs")},
        {".exe added to a name without one", Path("tools\\x") + " --profile", "program", kSame, x,
         Path("tools")},
        {"bare name of a system program", "notepad.exe " + Path("readme.txt"), "program", kSame,
         system + "\\notepad.exe", system},
        {"bare name without extension", "cmd /c echo hi> c:\\out.txt", "program", kSame,
         system + "\\cmd.exe", system},
        {"bare name alone", "notepad", "program", kSame, system + "\\notepad.exe", system},
        {"script with arguments", script + " a b", "program", "\"" + script + "\" a b", script,
         Path("scripts")},
        {"non-Latin names with a blank", editor + " " + Path("Документы\\заметки.txt"), "program",
         "\"" + editor + "\" " + Path("Документы\\заметки.txt"), editor, Path("Мои программы")},
        {"blanks before the program are left out", "  " + x + " --x", "program", x + " --x", x,
         Path("tools")},
        {"blanks before the quoted program are left out", " \t\"" + blankX + "\" a", "program",
         "\"" + blankX + "\" a", blankX, Path("with blank")},
        // Names of nothing that exists: nothing starts.
        {"missing document with a WIN.INI opener", Path("gone.txt"), "not found", kSame, "", ""},
        {"missing document without one", Path("gone.zzz"), "not found", kSame, "", ""},
        {"missing document with a blank", Path("my docs\\gone report.zzz"), "not found", kSame, "",
         ""},
        {"missing program in a folder with a blank, the decoy beside it",
         Path("My Programs\\gone.exe") + " --x", "not found", kSame, "", ""},
        {"missing folder", Path("gone folder\\"), "not found", kSame, "", ""},
        {"two characters", "ab", "not found", kSame, "", ""},
        {"three characters", "xyz", "not found", kSame, "", ""},
        {"device name", "con.qzt", "not found", kSame, "", ""},
        {"a document followed by arguments", Path("readme.txt") + " --x", "not found", kSame, "",
         ""},
        {"quoted missing program", "\"" + Path("gone.exe") + "\" x", "not found", kSame, "", ""},
        {"quoted missing document", "\"" + Path("my docs\\gone.zzz") + "\"", "not found", kSame, "",
         ""},
        {"a folder followed by arguments", Path("a folder") + " x", "not found", kSame, "", ""},
        // Data that must not be taken for a format or overrun anything.
        {"format characters", "%s%n%x.zzz", "not found", kSame, "", ""},
        {"control and high bytes", "\x01\x1b\x7f\x80\xff.zzz", "not found", kSame, "", ""},
        {"32,000 characters", std::string(32000, 'k') + ".zzz", "not found", kSame, "", ""},
        {"16,000 blanks between words",
         [] {
             // Builds "a a a ... b": 16,000 pairs and one letter, 32,001 characters. Each blank is
             // a possible end of a program name, so this row makes the search try the greatest
             // number of cuts. No time limit is set; a slower search shows only as a longer test.
             std::string text;
             for (int i = 0; i < 16000; ++i) {
                 text += "a ";
             }
             return text + "b";
         }(),
         "not found", kSame, "", ""},
    };
    // The checks in the loop are EXPECTs, so one wrong row does not hide the rows after it.
    for (const Row& row : kRows) {
        // Cut to 200 characters so that a failure in one of the 32,000-character rows stays
        // readable.
        SCOPED_TRACE(std::string(row.name) + ": " + row.entry.substr(0, 200));
        ResolvedCommand resolved =
            ResolveCommand(CString(row.entry.data(), static_cast<int>(row.entry.size())));
        EXPECT_STREQ(RoadName(resolved.road), row.road);
        // The entry must come back exactly as given, even where the command differs: for "  x.exe
        // --x" the command loses its leading blanks but strEntry keeps them.
        EXPECT_EQ(resolved.strEntry.str(), row.entry);
        // Compared with case, unlike the two paths below: the rows with a lowered opener and an
        // untouched document path depend on it.
        EXPECT_EQ(resolved.strCommand.str(), row.command == kSame ? row.entry : row.command);
        // Case is ignored because Windows file names ignore it, and a path taken from the system
        // may be spelled differently from the one in the row.
        EXPECT_STRCASEEQ(resolved.strProgramFile.GetString(), row.program.c_str());
        EXPECT_STRCASEEQ(resolved.strFolder.GetString(), row.folder.c_str());
    }
}

TEST_F(ResolveCommandTest, EveryEndingFoundInTheProgramExtensionsIsAProgram) {
    // All windows of four characters over the 16 of ".bat.pif.exe.com", in order: 16 - 4 + 1 = 13.
    // A change to that text changes this list.
    const char* kEndings[] = {".bat", "bat.", "at.p", "t.pi", ".pif", "pif.", "if.e",
                              "f.ex", ".exe", "exe.", "xe.c", "e.co", ".com"};
    for (const char* ending : kEndings) {
        SCOPED_TRACE(ending);
        // Gives odd names such as "c:\\dir\\namet.pi". No file is created for them, as this road
        // does not ask whether the program exists.
        std::string entry = std::string("c:\\dir\\name") + ending;
        EXPECT_EQ(ResolveCommand(entry.c_str()).road, LaunchRoad::Program);
        EXPECT_EQ(Resolved(entry), entry);
    }
    // An ending that does not occur is a document: existing, the shell's.
    const std::string document = Path("name.exx");
    // The file has to exist: a missing document would be reported as not found and not handed to
    // the shell.
    WriteTestFile(document, "x");
    EXPECT_EQ(ResolveCommand(document.c_str()).road, LaunchRoad::Shell);
}

// The same document is resolved three times while its association changes in between, so a value
// kept from an earlier call would show up as a wrong road or command.
TEST_F(ResolveCommandTest, ReadsWinIniAnewForEveryDocument) {
    const std::string document = Path("a.zzz");
    WriteTestFile(document, "x");
    // Needs "zzz" to be without a value at this point, which is why SetUp leaves it out.
    EXPECT_EQ(ResolveCommand(document.c_str()).road, LaunchRoad::Shell);
    ::WriteProfileStringA("Extensions", "zzz", "first.exe ^.zzz");
    EXPECT_EQ(Resolved(document), "first.exe " + Arg(document));
    ::WriteProfileStringA("Extensions", "zzz", "second.exe ^.zzz");
    // An answer of "first.exe" here would mean the earlier value had been remembered.
    EXPECT_EQ(Resolved(document), "second.exe " + Arg(document));
    ::WriteProfileStringA("Extensions", "zzz", nullptr);
}

} // namespace
