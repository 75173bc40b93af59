// Which shortcuts start a list at sign-in, and with what options: a shortcut
// of any copy of the program whose last argument names the list, however its
// options were written or edited; and the arguments the program writes for
// the options, read back as they were written.
#include <gtest/gtest.h>

#include "app/startup_shortcut.h"

#include <string>

namespace {

// Checks both directions between a sign-in shortcut and the options it carries, working on link
// fields in memory. StartsListAtSignIn decides whether a shortcut belongs to the list, from its
// target, arguments and working folder. StartupShortcutFields turns options into such fields, and
// StartupOptionsOf reads them back. The tests ask StartsListAtSignIn before reading options, so
// options are read from shortcuts already known to be the list's.
const char kApp[] = "C:\\Users\\me\\AppData\\Local\\Programs\\Quenzar\\quenzar.exe";
// The blank in the file name matters: unquoted, the name spans two words, so the last argument
// cannot be found by splitting at blanks alone.
const char kList[] = "C:\\Lists\\Morning Work.qzr";

// The default folder is the list's own, so a bare "Morning Work.qzr" in the arguments resolves to
// kList unless a row gives another folder.
platform::ShellLinkFields Shortcut(const std::string& target, const std::string& arguments,
                                   const std::string& folder = "C:\\Lists") {
    platform::ShellLinkFields fields;
    fields.target = target;
    fields.arguments = arguments;
    fields.folder = folder;
    return fields;
}

// The target counts by its file name, in any letter case and from any folder, while the list must
// match as a full path once resolved. From C:\Lists\, "Morning Work.qzr" becomes C:\Lists\Morning
// Work.qzr and matches; from C:\Other it does not.
TEST(StartupShortcut, IsTheListsWhenAnyCopyStartsItWithTheListLast) {
    struct Row {
        const char* pszWhy;
        std::string target;
        std::string arguments;
        std::string folder;
        bool bTheLists;
    };
    const std::string made = "/run /skiprunning /quit \"C:\\Lists\\Morning Work.qzr\"";
    // The false rows are near misses: the program's name as a folder or with a longer ending, the
    // list followed by an option, or a path without a drive, which is refused even when the
    // working folder is on C:.
    const Row kRows[] = {
        {"made by this copy", kApp, made, "C:\\Lists", true},
        {"made by the zip copy", "D:\\Tools\\Quenzar\\QUENZAR.EXE", made, "C:\\Lists", true},
        {"its options edited", kApp,
         "/run /pause 2 /waitready 10 /quit \"C:\\Lists\\Morning Work.qzr\"", "C:\\Lists", true},
        {"no option at all", kApp, "\"C:\\Lists\\Morning Work.qzr\"", "", true},
        {"an option the program does not know", kApp,
         "/run /wait 5 \"C:\\Lists\\Morning Work.qzr\"", "", true},
        {"the list in other letters", kApp, "/run \"c:\\LISTS\\morning work.QZR\"", "", true},
        {"the list unquoted, blanks and all", kApp, "/run /quit C:\\Lists\\Morning Work.qzr  ", "",
         true},
        {"the list with slashes and a detour", kApp, "/run \"C:/Lists/../Lists/Morning Work.qzr\"",
         "", true},
        {"the list named from the working folder", kApp, "/run /quit \"Morning Work.qzr\"",
         "C:\\Lists", true},
        {"the list unquoted from the working folder", kApp, "/run /pause 2 Morning Work.qzr",
         "c:\\lists\\", true},
        {"another program", "C:\\Windows\\notepad.exe", made, "", false},
        {"a program of a longer name", "C:\\Tools\\quenzar.exe.bak", made, "", false},
        {"a program in a folder of the program's name", "C:\\quenzar.exe\\other.exe", made, "",
         false},
        {"another list", kApp, "/run /quit \"C:\\Lists\\Evening.qzr\"", "", false},
        {"a list of a longer name", kApp, "/run \"C:\\Lists\\Morning Work.qzr.old\"", "", false},
        {"the list not last", kApp, "/run \"C:\\Lists\\Morning Work.qzr\" /quit", "", false},
        {"the list glued to a word", kApp, "/run x\"C:\\Lists\\Morning Work.qzr\"", "", false},
        {"a relative list from another folder", kApp, "/run \"Morning Work.qzr\"", "C:\\Other",
         false},
        {"a relative list with no working folder", kApp, "/run \"Morning Work.qzr\"", "", false},
        {"a list on the current drive's root", kApp, "/run \"\\Lists\\Morning Work.qzr\"",
         "C:\\Lists", false},
        {"no arguments", kApp, "", "C:\\Lists", false},
        {"a lone quote", kApp, "\"", "C:\\Lists", false},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszWhy);
        EXPECT_EQ(StartsListAtSignIn(Shortcut(row.target, row.arguments, row.folder), kApp, kList),
                  row.bTheLists)
            << row.arguments;
    }
}

// The options written for a shortcut, and read back from it; a new shortcut
// leaves out what runs and quits, as the window menu's item always made it.
TEST(StartupShortcut, ArgumentsCarryTheOptionsAndGiveThemBack) {
    // Times are in milliseconds here but in seconds in the arguments: 1500 is written as 1.5, 250
    // as 0.25 and 1 as 0.001. A delay or pause of 0 is left out.
    struct Row {
        DWORD dwDelayMs;
        DWORD dwPauseMs;
        BOOL bWaitReady;
        DWORD dwWaitReadyMs;
        BOOL bSkipRunning;
        BOOL bQuiet;
        const char* pszArguments;
    };
    // A ready wait of 30000 ms is written as a bare /waitready, while 10000 gives "/waitready 10".
    // Where bWaitReady is FALSE nothing carries the time, so those rows hold 30000, the value
    // reading gives when none is written.
    const Row kRows[] = {
        {0, 0, FALSE, 30000, TRUE, FALSE,
         "/run /skiprunning /quit \"C:\\Lists\\Morning Work.qzr\""},
        {0, 0, FALSE, 30000, FALSE, FALSE, "/run /quit \"C:\\Lists\\Morning Work.qzr\""},
        {30000, 1500, TRUE, 30000, TRUE, FALSE,
         "/run /delay 30 /pause 1.5 /waitready /skiprunning /quit \"C:\\Lists\\Morning Work.qzr\""},
        {3600000, 250, TRUE, 10000, FALSE, TRUE,
         "/run /delay 3600 /pause 0.25 /waitready 10 /quiet /quit "
         "\"C:\\Lists\\Morning Work.qzr\""},
        {1, 0, FALSE, 30000, FALSE, FALSE,
         "/run /delay 0.001 /quit \"C:\\Lists\\Morning Work.qzr\""},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszArguments);
        // The rows set no bQuit, yet /quit is expected in each of their arguments and bQuit must
        // come back TRUE.
        StartOptions options;
        options.run.dwDelayMs = row.dwDelayMs;
        options.run.dwPauseMs = row.dwPauseMs;
        options.run.bWaitReady = row.bWaitReady;
        options.run.dwWaitReadyMs = row.dwWaitReadyMs;
        options.run.bSkipRunning = row.bSkipRunning;
        options.afterRun.bQuiet = row.bQuiet;
        const platform::ShellLinkFields fields = StartupShortcutFields(kApp, kList, options);
        EXPECT_EQ(fields.arguments, row.pszArguments);
        EXPECT_EQ(fields.target, kApp);
        EXPECT_EQ(fields.folder, "C:\\Lists");
        // The program starts minimized and does not take the focus from what the user is doing at
        // sign-in.
        EXPECT_EQ(fields.showCommand, SW_SHOWMINNOACTIVE);
        // Stops here if the program would not recognise its own shortcut, as reading options back
        // from it would then prove little.
        ASSERT_TRUE(StartsListAtSignIn(fields, kApp, kList));

        const StartOptions back = StartupOptionsOf(fields, kList);
        EXPECT_EQ(back.run.dwDelayMs, row.dwDelayMs);
        EXPECT_EQ(back.run.dwPauseMs, row.dwPauseMs);
        EXPECT_EQ(back.run.bWaitReady, row.bWaitReady);
        EXPECT_EQ(back.run.dwWaitReadyMs, row.dwWaitReadyMs);
        EXPECT_EQ(back.run.bSkipRunning, row.bSkipRunning);
        EXPECT_EQ(back.afterRun.bQuiet, row.bQuiet);
        EXPECT_EQ(back.afterRun.bQuit, TRUE);
    }
    const StartOptions defaults = DefaultStartupOptions();
    EXPECT_EQ(StartupArguments(kList, defaults).str(),
              "/run /skiprunning /quit \"C:\\Lists\\Morning Work.qzr\"");
    // The call without options must stay equal to the one given the defaults, so that both ways of
    // making a new shortcut agree.
    EXPECT_EQ(StartupArguments(kList).str(), StartupArguments(kList, defaults).str());
}

// Options written by hand are read as the program reads them at sign-in;
// what it cannot read counts as not asked for.
TEST(StartupShortcut, HandWrittenOptionsAreReadAsTheProgramReadsThem) {
    // Holds only the options these rows vary; the time limit of the ready wait and the quiet flag
    // are not compared.
    struct Row {
        const char* pszArguments;
        DWORD dwDelayMs;
        DWORD dwPauseMs;
        BOOL bWaitReady;
        BOOL bSkipRunning;
    };
    // Options may start with a dash or a slash and be in any letter case. In the row with /later,
    // /skiprunning stands before the unknown word and counts, while "/pause 2" behind it is lost
    // and the pause stays 0. "/pause soon" has no number and also leaves 0.
    const Row kRows[] = {
        {"-RUN -Pause 2 -SKIPRUNNING -quit \"c:\\lists\\morning work.qzr\"", 0, 2000, FALSE, TRUE},
        {"/delay 45 /waitready /run C:\\Lists\\Morning Work.qzr", 45000, 0, TRUE, FALSE},
        {"/pause 2 Morning Work.qzr", 0, 2000, FALSE, FALSE},
        {"\"C:\\Lists\\Morning Work.qzr\"", 0, 0, FALSE, FALSE},
        // Up to the first word it does not know.
        {"/run /skiprunning /later /pause 2 \"C:\\Lists\\Morning Work.qzr\"", 0, 0, FALSE, TRUE},
        {"/run /pause soon \"C:\\Lists\\Morning Work.qzr\"", 0, 0, FALSE, FALSE},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszArguments);
        const platform::ShellLinkFields fields = Shortcut(kApp, row.pszArguments);
        // An unreadable option does not stop the shortcut from being the list's; only the options
        // are affected.
        ASSERT_TRUE(StartsListAtSignIn(fields, kApp, kList));
        const RunOptions options = StartupOptionsOf(fields, kList).run;
        EXPECT_EQ(options.dwDelayMs, row.dwDelayMs);
        EXPECT_EQ(options.dwPauseMs, row.dwPauseMs);
        EXPECT_EQ(options.bWaitReady, row.bWaitReady);
        EXPECT_EQ(options.bSkipRunning, row.bSkipRunning);
    }
}

} // namespace
