// The folders starts work in, on real files: the folder that holds a path,
// and the program file a command line starts, found as Windows finds it.
#include "launcher/working_folder.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <string>

using namespace testing_support;

namespace {

// Each row pairs a path with the folder expected for it. A trailing backslash is not taken as an
// empty last name: "a b\" gives the parent of "a b", while "c:\" has no parent and stays as it is.
// The test itself creates none of the files it names.
TEST(StartFolders, TheContainingFolderOfAPath) {
    TempDir dir;
    char current[MAX_PATH] = "";
    // The expected folder for the bare name "report.txt" depends on where the test runs, so it is
    // read at run time.
    GetCurrentDirectoryA(MAX_PATH, current);
    struct Row {
        const char* name;
        std::string path;
        std::string folder;
    } kRows[] = {
        {"a file", dir.File("a b\\c.txt"), dir.File("a b")},
        {"a folder with its backslash", dir.File("a b\\"), dir.Path()},
        {"a file at the root keeps the root's backslash", "c:\\x.exe", "c:\\"},
        {"the root itself", "c:\\", "c:\\"},
        {"a relative name: the current folder", "report.txt", current},
        {"a share", "\\\\server\\share\\x.exe", "\\\\server\\share"},
        {"nothing", "", ""},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ContainingFolder(row.path.c_str()).str(), row.folder);
    }
}

TEST(StartFolders, TheProgramFileACommandLineStarts) {
    TempDir dir;
    const std::string programs = dir.File("My Programs");
    CreateDirectoryA(programs.c_str(), nullptr);
    // A directory whose name ends in .exe: the lookup must turn it down, so a check that the path
    // merely exists would fail that row.
    CreateDirectoryA(dir.File("x y.exe").c_str(), nullptr);
    const std::string tool = programs + "\\quick tool.exe";
    // For an unquoted path into "My Programs", the text up to the blank ends in "My"; with .exe
    // added that names this file, so it wins over the longer path to the tool.
    const std::string decoy = dir.File("My.exe");
    const std::string noExtension = dir.File("plain.exe");
    for (const std::string& file : {tool, decoy, noExtension}) {
        WriteTestFile(file, "x");
    }
    char system[MAX_PATH] = "";
    GetSystemDirectoryA(system, MAX_PATH);
    struct Row {
        const char* name;
        std::string commandLine;
        std::string program;
    } kRows[] = {
        {"quoted, with arguments", "  \"" + tool + "\" /x y.exe", tool},
        {"quoted, no closing quote", "\"" + tool, tool},
        {"unquoted: the first text up to a blank that names a program", tool + " a.exe", decoy},
        {"unquoted, the first word names none", dir.File("My Programs\\quick tool.exe") + " a",
         decoy},
        {".exe added to a name without one", dir.File("plain") + " /x", noExtension},
        {"a name found where Windows looks", "cmd.exe /c echo", std::string(system) + "\\cmd.exe"},
        {"a folder named like a program", "\"" + dir.File("x y.exe") + "\"", ""},
        {"missing", "\"" + dir.File("gone.exe") + "\" x", ""},
        {"a device", "con", ""},
        {"blanks only", "   ", ""},
        {"empty", "", ""},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        // Case is ignored because Windows file names may come back in a different case than the
        // row spells them.
        EXPECT_STRCASEEQ(CommandProgramFile(row.commandLine.c_str()).GetString(),
                         row.program.c_str());
    }
}

} // namespace
