// What a command line asks at start: which list to load, whether to run it,
// the options of every Run, a Startup-folder shortcut, or what is wrong.
#include <gtest/gtest.h>

#include "app/command_line.h"
#include "support/test_paths.h"

#include <string>

using namespace testing_support;

namespace {

// Feeds tables of command lines to ParseCommandLine and compares the request it returns: the list
// path, the run flag, the options, the startup switch, or the reason the line is wrong. The
// accepted lines come first, then the refused ones, whose text also goes through
// WrongCommandLineText to check the box shown to the user. Parsing also depends on the disk,
// because an existing file is taken whole where its words could be read as options; one test
// creates such files and deletes them again. The last test checks the conversion between
// milliseconds and seconds text in both directions.
TEST(CommandLine, NamesTheListToLoadAndWhetherToRunIt) {
    struct Row {
        const char* pszCmdLine;
        // Kept apart from the path because an empty path does not mean "no list": /run "" asks to
        // load a list with an empty name, while /run alone asks for nothing.
        bool bLoad;
        const char* pszPath;
        bool bRun;
    };
    // Quotes are removed only as a pair, so a lone quote stays as the path. The first character
    // decides how the line is read: "/run x.qzr" gives x.qzr and a run, but with one blank in
    // front the whole text, blank included, is the path and nothing runs.
    const Row kRows[] = {
        {nullptr, false, "", false},
        {"", false, "", false},
        {"C:\\lists\\work.qzr", true, "C:\\lists\\work.qzr", false},
        {"\"C:\\my lists\\work.qzr\"", true, "C:\\my lists\\work.qzr", false},
        {"/run C:\\lists\\work.qzr", true, "C:\\lists\\work.qzr", true},
        {"/run \"C:\\my lists\\work.qzr\"", true, "C:\\my lists\\work.qzr", true},
        {"/RUN C:\\a.qzr", true, "C:\\a.qzr", true},
        {"/Run C:\\a.qzr", true, "C:\\a.qzr", true},
        {"-run C:\\a.qzr", true, "C:\\a.qzr", true},
        {"-rUN C:\\a.qzr", true, "C:\\a.qzr", true},
        {"/run\tC:\\a.qzr", true, "C:\\a.qzr", true},
        {"/run   lists\\a.qzr", true, "lists\\a.qzr", true},
        {"/run C:\\a.qzr   ", true, "C:\\a.qzr", true},
        {"/run \"\"", true, "", true},
        // The switch alone, or with blanks only, loads and runs nothing.
        {"/run", false, "", false},
        {"-RUN", false, "", false},
        {"/run   ", false, "", false},
        // A line that does not begin with an option is a path, whole.
        {"run x.qzr", true, "run x.qzr", false},
        {"\"/run x.qzr\"", true, "/run x.qzr", false},
        {"x.qzr /run", true, "x.qzr /run", false},
        {" /run x.qzr", true, " /run x.qzr", false},
        {"C:\\my lists\\work.qzr", true, "C:\\my lists\\work.qzr", false},
        {"\"\"", true, "", false},
        {"\"", true, "\"", false},
    };
    for (const Row& row : kRows) {
        // The first row passes a null pointer as the line, so the trace needs a text to show in
        // its place.
        SCOPED_TRACE(row.pszCmdLine != nullptr ? row.pszCmdLine : "(null)");
        CommandLineRequest request = ParseCommandLine(row.pszCmdLine);
        EXPECT_FALSE(request.bWrong) << request.strWrong.str();
        // BOOL is an integer type in which any nonzero value means true, so it is compared with
        // FALSE before it meets a bool.
        EXPECT_EQ(request.bLoad != FALSE, row.bLoad);
        EXPECT_EQ(request.strListPath.str(), row.pszPath);
        EXPECT_EQ(request.bRun != FALSE, row.bRun);
        EXPECT_EQ(request.startup, StartupSwitch::None);
    }
}

TEST(CommandLine, TakesTheRunOptionsInAnyOrderAndLetterCase) {
    // A row states the value of each field, also of those its line does not mention, so an option
    // that disturbs another one is caught.
    struct Row {
        const char* pszCmdLine;
        bool bRun;
        bool bSkip;
        DWORD dwPauseMs;
        bool bWaitReady;
        // Stays at 30000 ms when /waitready has no value and also when the option is absent, so
        // bWaitReady alone tells whether to wait.
        DWORD dwWaitMs;
        bool bQuit;
        bool bQuiet;
        const char* pszPath; // the list, or null for none
    };
    // Seconds become whole milliseconds, rounded to the nearest with halves going up: 0.0015 s is
    // 1.5 ms and gives 2, while 0.0014999 s gives 1. The value of /waitready is optional, so the
    // next word is used only if it is an unquoted number: 5 gives 5000 ms, but 2024.qzr and "5" in
    // quotes are list files and leave the wait at 30000.
    const Row kRows[] = {
        {"/run a.qzr", true, false, 0, false, 30000, false, false, "a.qzr"},
        {"/skiprunning /run a.qzr", true, true, 0, false, 30000, false, false, "a.qzr"},
        {"/run /skiprunning a.qzr", true, true, 0, false, 30000, false, false, "a.qzr"},
        {"-SKIPRUNNING -Run a.qzr", true, true, 0, false, 30000, false, false, "a.qzr"},
        {"/pause 2 /run a.qzr", true, false, 2000, false, 30000, false, false, "a.qzr"},
        {"/pause 1.5 a.qzr", false, false, 1500, false, 30000, false, false, "a.qzr"},
        {"/pause 0 a.qzr", false, false, 0, false, 30000, false, false, "a.qzr"},
        {"/pause 3600 a.qzr", false, false, 3600000, false, 30000, false, false, "a.qzr"},
        {"/pause 3600.000 a.qzr", false, false, 3600000, false, 30000, false, false, "a.qzr"},
        {"/pause .25 a.qzr", false, false, 250, false, 30000, false, false, "a.qzr"},
        {"/pause 7. a.qzr", false, false, 7000, false, 30000, false, false, "a.qzr"},
        {"/pause 0.0015 a.qzr", false, false, 2, false, 30000, false, false, "a.qzr"},
        {"/pause 0.0014999 a.qzr", false, false, 1, false, 30000, false, false, "a.qzr"},
        {"/pause 0002 a.qzr", false, false, 2000, false, 30000, false, false, "a.qzr"},
        // A repeated option counts with its last value.
        {"/pause 2 /pause 3 a.qzr", false, false, 3000, false, 30000, false, false, "a.qzr"},
        {"/waitready a.qzr", false, false, 0, true, 30000, false, false, "a.qzr"},
        {"/waitready 5 a.qzr", false, false, 0, true, 5000, false, false, "a.qzr"},
        {"/waitready 0.5 /run a.qzr", true, false, 0, true, 500, false, false, "a.qzr"},
        {"/waitready /pause 1 a.qzr", false, false, 1000, true, 30000, false, false, "a.qzr"},
        {"/WaitReady 12 -PAUSE 1 a.qzr", false, false, 1000, true, 12000, false, false, "a.qzr"},
        // A list whose name begins with digits is no value.
        {"/waitready 2024.qzr", false, false, 0, true, 30000, false, false, "2024.qzr"},
        {"/waitready \"5\"", false, false, 0, true, 30000, false, false, "5"},
        {"/quit /run a.qzr", true, false, 0, false, 30000, true, false, "a.qzr"},
        {"/run /quiet /QUIT a.qzr", true, false, 0, false, 30000, true, true, "a.qzr"},
        {"/run /skiprunning /quit \"C:\\lists\\work.qzr\"", true, true, 0, false, 30000, true,
         false, "C:\\lists\\work.qzr"},
        {"-run -skiprunning -pause 1.5 -waitready 10 -quit -quiet a.qzr", true, true, 1500, true,
         10000, true, true, "a.qzr"},
        // Options without a list hold for the Runs of the button.
        {"/skiprunning", false, true, 0, false, 30000, false, false, nullptr},
        {"/run /quit", false, false, 0, false, 30000, true, false, nullptr},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszCmdLine);
        CommandLineRequest request = ParseCommandLine(row.pszCmdLine);
        // ASSERT leaves the whole test at the first refused line, so later rows are not tried. The
        // fields below describe an accepted line and would only add noise after a refusal.
        ASSERT_FALSE(request.bWrong) << request.strWrong.str();
        // /run counts only together with a list: "/run /quit" keeps the quit option but leaves
        // bRun clear.
        EXPECT_EQ(request.bRun != FALSE, row.bRun);
        EXPECT_EQ(request.options.run.bSkipRunning != FALSE, row.bSkip);
        EXPECT_EQ(request.options.run.dwPauseMs, row.dwPauseMs);
        EXPECT_EQ(request.options.run.bWaitReady != FALSE, row.bWaitReady);
        EXPECT_EQ(request.options.run.dwWaitReadyMs, row.dwWaitMs);
        EXPECT_EQ(request.options.afterRun.bQuit != FALSE, row.bQuit);
        EXPECT_EQ(request.options.afterRun.bQuiet != FALSE, row.bQuiet);
        EXPECT_EQ(request.startup, StartupSwitch::None);
        // A null path in the row means that no list was named, which must leave bLoad clear and
        // the path empty.
        EXPECT_EQ(request.bLoad != FALSE, row.pszPath != nullptr);
        EXPECT_EQ(request.strListPath.str(), row.pszPath != nullptr ? row.pszPath : "");
    }
}

TEST(CommandLine, StartupSwitchesTakeTheListAlone) {
    struct Row {
        const char* pszCmdLine;
        StartupSwitch startup;
        const char* pszPath;
    };
    // Giving the same switch twice is accepted, as the last row shows. Giving both switches is
    // refused, which the table of wrong lines covers.
    const Row kRows[] = {
        {"/startup C:\\lists\\work.qzr", StartupSwitch::Make, "C:\\lists\\work.qzr"},
        {"-STARTUP \"C:\\my lists\\work.qzr\"", StartupSwitch::Make, "C:\\my lists\\work.qzr"},
        {"/nostartup C:\\lists\\work.qzr", StartupSwitch::Remove, "C:\\lists\\work.qzr"},
        {"-NoStartup a.qzr", StartupSwitch::Remove, "a.qzr"},
        {"/startup /startup a.qzr", StartupSwitch::Make, "a.qzr"},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszCmdLine);
        CommandLineRequest request = ParseCommandLine(row.pszCmdLine);
        ASSERT_FALSE(request.bWrong) << request.strWrong.str();
        EXPECT_EQ(request.startup, row.startup);
        // The list is named through the same fields as for a normal start, so a caller has to look
        // at the startup member to tell the two apart. The run flag stays clear.
        EXPECT_TRUE(request.bLoad);
        EXPECT_EQ(request.strListPath.str(), row.pszPath);
        EXPECT_FALSE(request.bRun);
    }
}

TEST(CommandLine, AWrongLineLoadsNothingAndItsBoxSaysWhyAndListsTheOptions) {
    struct Row {
        const char* pszCmdLine;
        const char* pszWrong;
        // Whether /quit was read before the fault. In "/quit /run -x a.qzr" it was, so the flag
        // survives the refusal; in "/run a.qzr /quit" the word is itself the fault and sets
        // nothing.
        bool bQuit;
    };
    // The limit is checked to the millisecond, so 3600.001 is refused although 3600.000 passes. A
    // missing value and a bad one have different messages: after /pause, the word /run means that
    // the number is missing, while -5 is reported as a bad number. An option out of place is
    // quoted as typed, dash or slash, and a conflict names the startup switch first even when it
    // came second, as in "/quit /nostartup a.qzr".
    const Row kRows[] = {
        {"/pause soon a.qzr", "/pause takes a number of seconds from 0 to 3600, not 'soon'.",
         false},
        {"/pause 99999 a.qzr", "/pause takes a number of seconds from 0 to 3600, not '99999'.",
         false},
        {"/pause 3600.001 a.qzr",
         "/pause takes a number of seconds from 0 to 3600, not '3600.001'.", false},
        {"/pause 1.2.3 a.qzr", "/pause takes a number of seconds from 0 to 3600, not '1.2.3'.",
         false},
        {"/pause -5 a.qzr", "/pause takes a number of seconds from 0 to 3600, not '-5'.", false},
        {"/pause \"\" a.qzr", "/pause takes a number of seconds from 0 to 3600, not ''.", false},
        {"/pause 1,5 a.qzr", "/pause takes a number of seconds from 0 to 3600, not '1,5'.", false},
        {"/pause 99999999999999999999999 a.qzr",
         "/pause takes a number of seconds from 0 to 3600, not '99999999999999999999999'.", false},
        {"/run /pause", "/pause needs a number of seconds from 0 to 3600.", false},
        {"/pause /run a.qzr", "/pause needs a number of seconds from 0 to 3600.", false},
        {"/waitready 4000 a.qzr",
         "/waitready takes a number of seconds from 0 to 3600, not '4000'.", false},
        {"/run /soon a.qzr", "'/soon' is not an option.", false},
        {"/quit /run -x a.qzr", "'-x' is not an option.", true},
        {"/ru x.qzr", "'/ru' is not an option.", false},
        {"/runx.qzr", "'/runx.qzr' is not an option.", false},
        {"/run \"a\" \"b\"",
         "'b' follows the list file: the options come first, and one list file only.", false},
        {"/run a.qzr /quit",
         "'/quit' follows the list file: the options come first, and one list file only.", false},
        {"/run my list.qzr -quiet",
         "'-quiet' follows the list file: the options come first, and one list file only.", false},
        {"/run my list.qzr /soon",
         "'/soon' follows the list file: the options come first, and one list file only.", false},
        {"/run my list.qzr \"b.qzr\"",
         "'b.qzr' follows the list file: the options come first, and one list file only.", false},
        {"/startup /run a.qzr", "/startup cannot be combined with /run.", false},
        {"/quit /nostartup a.qzr", "/nostartup cannot be combined with /quit.", true},
        {"/startup /pause 2 a.qzr", "/startup cannot be combined with /pause.", false},
        {"/startup /nostartup a.qzr", "/startup cannot be combined with /nostartup.", false},
        {"/startup", "/startup needs a list file.", false},
        {"-nostartup", "-nostartup needs a list file.", false},
    };
    // The line that opens the list of options in the box. It is joined to the message below to
    // prove that just one empty line separates the two.
    const std::string kUsage = "quenzar.exe [options] [/run] LIST.qzr\n";
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszCmdLine);
        CommandLineRequest request = ParseCommandLine(row.pszCmdLine);
        ASSERT_TRUE(request.bWrong);
        EXPECT_EQ(request.strWrong.str(), row.pszWrong);
        // A refused line must leave nothing to act on, even where /run or /startup was read before
        // the fault, as in "/startup /run a.qzr".
        EXPECT_FALSE(request.bLoad);
        EXPECT_FALSE(request.bRun);
        EXPECT_EQ(request.startup, StartupSwitch::None);
        EXPECT_EQ(request.options.afterRun.bQuit != FALSE, row.bQuit);

        const std::string box = WrongCommandLineText(request).str();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the box begins with this text.
        EXPECT_EQ(box.rfind("The command line was not understood: " + std::string(row.pszWrong) +
                                "\n\n" + kUsage,
                            0),
                  0u)
            << box;
        for (const char* pszOption :
             {"/run", "/skiprunning", "/pause SECONDS", "/waitready [SECONDS]", "/quit", "/quiet",
              "/startup", "/nostartup"}) {
            EXPECT_NE(box.find(pszOption), std::string::npos) << pszOption;
        }
    }
}

// After the options, an unquoted rest of several words is one list path, as
// a user types it, whether or not the file is there.
TEST(CommandLine, AnUnquotedRestOfWordsIsOneListPath) {
    struct Row {
        const char* pszCmdLine;
        const char* pszPath;
        bool bRun;
    };
    // Blanks inside the path are kept as typed, doubled ones too, and those around it are dropped.
    // A later word with a dash is part of the path unless it is a known option: "my -notes.qzr" is
    // one path, whereas "my list.qzr -quiet" is refused in the table above. A slash inside a word,
    // as in b/c.qzr, does no harm, but a word that begins with one is refused.
    const Row kRows[] = {
        {"/run C:\\My Lists\\missing.qzr", "C:\\My Lists\\missing.qzr", true},
        {"/quit /run  C:\\My  Lists\\two  blanks.qzr  ", "C:\\My  Lists\\two  blanks.qzr", true},
        {"/skiprunning a.qzr b.qzr", "a.qzr b.qzr", false},
        {"-run my -notes.qzr", "my -notes.qzr", true},
        {"/run C:\\lists\\a b/c.qzr", "C:\\lists\\a b/c.qzr", true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszCmdLine);
        CommandLineRequest request = ParseCommandLine(row.pszCmdLine);
        ASSERT_FALSE(request.bWrong) << request.strWrong.str();
        EXPECT_TRUE(request.bLoad);
        EXPECT_EQ(request.strListPath.str(), row.pszPath);
        EXPECT_EQ(request.bRun != FALSE, row.bRun);
    }
}

// A list file whose name begins like an option, and an unquoted path whose
// words read as options, are taken whole when they exist.
TEST(CommandLine, AnExistingFileIsTakenWholeWhereItCouldBeReadAsWords) {
    TempDir dir;
    // The name holds -quit as a word of its own, which would make the line wrong if the file did
    // not exist.
    const std::string spaced = dir.File("my work -quit list.qzr");
    WriteTestFile(spaced, "");
    // The file goes into the current directory, because a full path could not begin with a dash.
    // The process id keeps test programs that run at the same time from sharing the name.
    const std::string dashed = "-notes" + std::to_string(GetCurrentProcessId()) + ".qzr";
    WriteTestFile(dashed, "");
    struct Row {
        std::string cmdLine;
        std::string path;
        bool bRun;
    };
    const Row kRows[] = {
        {dashed, dashed, false},
        {"/run " + spaced, spaced, true},
        {"/skiprunning /run " + spaced + "  ", spaced, true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.cmdLine);
        CommandLineRequest request = ParseCommandLine(row.cmdLine.c_str());
        ASSERT_FALSE(request.bWrong) << request.strWrong.str();
        EXPECT_TRUE(request.bLoad);
        EXPECT_EQ(request.strListPath.str(), row.path);
        EXPECT_EQ(request.bRun != FALSE, row.bRun);
    }
    // Must wait until the rows are done, since they pass only while the file exists. It lies
    // outside the temporary directory and so is deleted by name.
    DeleteFileA(dashed.c_str());
    // Gone, the same words are an unknown option and two list files.
    EXPECT_TRUE(ParseCommandLine(dashed.c_str()).bWrong);
    // With the file gone the path is read word by word again, and the message names the first word
    // that cannot belong to it.
    DeleteFileA(spaced.c_str());
    EXPECT_EQ(ParseCommandLine(("/run " + spaced).c_str()).strWrong.str(),
              "'-quit' follows the list file: the options come first, and one list file only.");
}

// /delay SECONDS: a wait before the first start, with the value rules of
// /pause, named in the box of a wrong line after /pause.
TEST(CommandLine, DelayTakesSecondsAsPauseDoes) {
    struct Row {
        const char* pszCmdLine;
        DWORD dwDelayMs;
        DWORD dwPauseMs;
        bool bRun;
    };
    // The delay and the pause are separate values: "/Delay 0 /pause 2" gives 0 and 2000 ms. As
    // with /pause, the last of two values holds, so 2 and then 5 give 5000.
    const Row kRows[] = {
        {"/delay 30 /run a.qzr", 30000, 0, true},
        {"-DELAY 1.5 a.qzr", 1500, 0, false},
        {"/Delay 0 /pause 2 a.qzr", 0, 2000, false},
        {"/delay 3600 a.qzr", 3600000, 0, false},
        {"/delay 2 /delay 5 a.qzr", 5000, 0, false},
        {"/run /delay 30 /pause 2 /skiprunning /quit \"C:\\lists\\work.qzr\"", 30000, 2000, true},
    };
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszCmdLine);
        CommandLineRequest request = ParseCommandLine(row.pszCmdLine);
        ASSERT_FALSE(request.bWrong) << request.strWrong.str();
        EXPECT_EQ(request.options.run.dwDelayMs, row.dwDelayMs);
        EXPECT_EQ(request.options.run.dwPauseMs, row.dwPauseMs);
        EXPECT_EQ(request.bRun != FALSE, row.bRun);
        EXPECT_TRUE(request.bLoad);
    }
    // Without the option there is no delay, unlike the /waitready time, which has a default other
    // than zero.
    EXPECT_EQ(ParseCommandLine("/run a.qzr").options.run.dwDelayMs, 0u);

    struct WrongRow {
        const char* pszCmdLine;
        const char* pszWrong;
    };
    const WrongRow kWrongRows[] = {
        {"/delay soon a.qzr", "/delay takes a number of seconds from 0 to 3600, not 'soon'."},
        {"/delay 3601 a.qzr", "/delay takes a number of seconds from 0 to 3600, not '3601'."},
        {"/run /delay", "/delay needs a number of seconds from 0 to 3600."},
        {"/delay /run a.qzr", "/delay needs a number of seconds from 0 to 3600."},
        {"/startup /delay 5 a.qzr", "/startup cannot be combined with /delay."},
    };
    for (const WrongRow& row : kWrongRows) {
        SCOPED_TRACE(row.pszCmdLine);
        CommandLineRequest request = ParseCommandLine(row.pszCmdLine);
        ASSERT_TRUE(request.bWrong);
        EXPECT_EQ(request.strWrong.str(), row.pszWrong);
        EXPECT_FALSE(request.bLoad);
        const std::string box = WrongCommandLineText(request).str();
        // The line break and the two blanks in front tie each search to the option's own line in
        // the list. The message at the top of the box also names /delay and would otherwise be
        // found first.
        const size_t nPause = box.find("\n  /pause SECONDS: ");
        const size_t nDelay = box.find("\n  /delay SECONDS: wait once, before the first start");
        const size_t nWaitReady = box.find("\n  /waitready [SECONDS]: ");
        // npos is the largest size_t, so a missing /delay line would pass the first comparison
        // below. Its presence is therefore settled before the order.
        ASSERT_NE(nDelay, std::string::npos) << box;
        EXPECT_LT(nPause, nDelay) << box;
        EXPECT_LT(nDelay, nWaitReady) << box;
    }
}

// Seconds as the command line and the sign-in shortcut write them, and back.
TEST(CommandLine, SecondsAreWrittenTheShortestWayAndReadBack) {
    struct Row {
        DWORD dwMs;
        const char* pszText;
    };
    // Zeros at the end of the fraction are dropped, and the point with them when nothing is left:
    // 10010 ms is written 10.01 and 2000 ms is written 2. Three decimals hold any whole
    // millisecond, so reading the text back gives the same number.
    const Row kRows[] = {{0, "0"},    {1, "0.001"},     {250, "0.25"}, {1500, "1.5"},
                         {2000, "2"}, {10010, "10.01"}, {30000, "30"}, {3600000, "3600"}};
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.pszText);
        EXPECT_EQ(SecondsText(row.dwMs).str(), row.pszText);
        // No row expects 99, so a call that reports success without storing a value is caught.
        DWORD dwMs = 99;
        ASSERT_TRUE(ParseSecondsText(row.pszText, dwMs));
        EXPECT_EQ(dwMs, row.dwMs);
    }
    // The text must be the number and nothing else, so a blank on either side is refused, as are a
    // comma, a sign, and 3600.5, which is above the limit.
    for (const char* pszWrong : {"", "soon", "-1", "3600.5", "1,5", " 2", "2 "}) {
        SCOPED_TRACE(pszWrong);
        DWORD dwMs = 99;
        EXPECT_FALSE(ParseSecondsText(pszWrong, dwMs));
        // A refused text leaves the caller's variable as it was, so a value set beforehand
        // survives as the default.
        EXPECT_EQ(dwMs, 99u);
    }
}

} // namespace
