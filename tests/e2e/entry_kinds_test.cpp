// What each kind of entry a start-up group holds starts, in the real program
// left to itself (/run /quit /quiet): programs followed by their arguments,
// quoted or not, by their bare names, a script, a link, and entries that name
// nothing, which start nothing and make the Run end with 1. Copies of the
// recorder stand in for the programs and record how they were started.
#include "e2e/launch_fixture.h"
#include "support/document_types.h"

#include <string>
#include <vector>

namespace testing_support {
namespace {

class EntryKinds : public LaunchFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LaunchFixture::SetUp());
        for (const char* folder :
             {"tools", "with blank", "My Programs", "scripts", "Мои программы"}) {
            ASSERT_TRUE(CreateDirectoryA(m_dir.File(folder).c_str(), nullptr)) << folder;
        }
        for (const std::string* program : {&m_x, &m_blankX, &m_tool, &m_decoy, &m_editor}) {
            ASSERT_TRUE(CopyFileA(m_recorder.c_str(), program->c_str(), FALSE)) << *program;
        }
        WriteTestFile(m_script, "@\"" + m_recorder + "\" from-script %*\r\n");
    }

    // Starts the program on the list of these entries, unattended, and
    // answers its exit code.
    DWORD RunUnattended(const std::vector<std::string>& entries) {
        const std::string list = WriteList(entries);
        EXPECT_TRUE(m_program.Start(m_app, "/run /quit /quiet \"" + list + "\""));
        DWORD exitCode = 259;
        EXPECT_TRUE(m_program.WaitForExit(exitCode, 60000)) << "the program did not end";
        return exitCode;
    }

    // The start whose command line is this one, or null.
    static const RecordedStart* FindStart(const std::vector<RecordedStart>& starts,
                                          const std::string& commandLine) {
        for (const RecordedStart& start : starts) {
            if (start.commandLine == commandLine) {
                return &start;
            }
        }
        return nullptr;
    }

    const std::string m_x = m_dir.File("tools\\x.exe");
    const std::string m_blankX = m_dir.File("with blank\\x.exe");
    const std::string m_tool = m_dir.File("My Programs\\tool.exe");
    // Unquoted, Windows would start this one for ...\My Programs\tool.exe.
    const std::string m_decoy = m_dir.File("My.exe");
    const std::string m_editor = m_dir.File("Мои программы\\мой редактор.exe");
    const std::string m_script = m_dir.File("scripts\\run it.cmd");
};

TEST_F(EntryKinds, EachEntryStartsWhatItNamesWithItsArguments) {
    const std::string kLink = "qztest://inbox/today";
    RegisteredScheme scheme("qztest", "\"" + m_recorder + "\" /link \"%1\"");
    const std::string out = m_dir.File("with blank\\out.txt");
    const std::string bare = "notepad.exe /bare c:\\docs\\a.txt";
    struct Row {
        const char* name;
        std::string entry;
        std::string started;     // the command line started, as the log gives it
        std::string program;     // the program file that ran; empty: not the recorder
        std::string commandLine; // what it received
    };
    const Row kRows[] = {
        {"program and arguments", m_x + " --profile work", m_x + " --profile work", m_x,
         m_x + " --profile work"},
        {"quoted program with a blank and arguments", "\"" + m_blankX + "\" quoted arg",
         "\"" + m_blankX + "\" quoted arg", m_blankX, "\"" + m_blankX + "\" quoted arg"},
        {"the system's command interpreter", "cmd.exe /c echo started> \"" + out + "\"",
         "cmd.exe /c echo started> \"" + out + "\"", "", ""},
        {"a program in a folder with a blank, a decoy beside the folder", m_tool + " --x",
         "\"" + m_tool + "\" --x", m_tool, "\"" + m_tool + "\" --x"},
        {"a link of a registered scheme", kLink, kLink, m_recorder,
         "\"" + m_recorder + "\" /link \"" + kLink + "\""},
        {"a script with arguments", m_script + " first \"second arg\"",
         "\"" + m_script + "\" first \"second arg\"", m_recorder,
         "\"" + m_recorder + "\" from-script first \"second arg\""},
        {"non-Latin names", m_editor + " файл.txt", "\"" + m_editor + "\" файл.txt", m_editor,
         "\"" + m_editor + "\" файл.txt"},
        // notepad.exe beside the program file is the recorder.
        {"a program's bare name", bare, bare, m_appDir + "\\notepad.exe", bare},
    };
    std::vector<std::string> entries;
    std::string log;
    size_t recorded = 0;
    for (const Row& row : kRows) {
        entries.push_back(row.entry);
        log += Block(row.started, 33);
        recorded += row.program.empty() ? 0 : 1;
    }
    EXPECT_EQ(RunUnattended(entries), 0u);
    EXPECT_EQ(ReadExistingFile(LogPath()), log);

    const std::vector<RecordedStart> starts = WaitForStarts(recorded);
    EXPECT_EQ(starts.size(), recorded);
    for (const Row& row : kRows) {
        if (row.program.empty()) {
            continue;
        }
        SCOPED_TRACE(row.name);
        const RecordedStart* start = FindStart(starts, row.commandLine);
        ASSERT_NE(start, nullptr) << row.commandLine;
        EXPECT_EQ(start->program, row.program);
    }
    for (const RecordedStart& start : starts) {
        EXPECT_NE(start.program, m_decoy) << "the decoy started";
    }
    std::string written;
    for (int i = 0; i < 500 && !ReadFileBytes(out, written); ++i) {
        Sleep(20);
    }
    EXPECT_EQ(written.rfind("started", 0), 0u) << written;
}

TEST_F(EntryKinds, AnEntryThatNamesNothingOpensNothingAndTheRunEndsWith1) {
    // Openers that would record a start, had anything opened these entries.
    WinIniOpener opener("txt", "\"" + m_recorder + "\" /ini ^.txt");
    RegisteredType type(".qzt", "\"" + m_recorder + "\" /shell \"%1\"");
    struct Row {
        const char* name;
        std::string entry;
        unsigned value;
    };
    const Row kRows[] = {
        {"a program that starts", RecorderEntry("before"), 33},
        {"missing document with a WIN.INI opener", m_dir.File("gone\\report.txt"), 2},
        {"missing document of a registered type", m_dir.File("gone report.qzt"), 2},
        {"missing document of a type nobody registered", m_dir.File("gone.nqz"), 2},
        {"a missing program followed by arguments", m_dir.File("My Programs\\gone.exe") + " --x",
         2},
        {"a link of a scheme nobody registered", "qznone://inbox", 31},
        {"a program that starts after them", RecorderEntry("after"), 33},
    };
    std::vector<std::string> entries;
    std::string log;
    for (const Row& row : kRows) {
        entries.push_back(row.entry);
        log += Block(row.entry, row.value);
    }
    EXPECT_EQ(RunUnattended(entries), 1u);
    EXPECT_EQ(ReadExistingFile(LogPath()), log);
    WaitForStarts(2);
    Sleep(1000); // time for a start that must not come
    const std::vector<RecordedStart> starts = ByStartTime(ReadRecorderLog(m_recorderLog));
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].commandLine, RecorderEntry("before"));
    EXPECT_EQ(starts[1].commandLine, RecorderEntry("after"));
}

} // namespace
} // namespace testing_support
