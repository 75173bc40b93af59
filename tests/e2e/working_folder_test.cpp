// Each started program works in the folder it belongs to, whatever the
// launcher's own current folder: a program in its own folder, with or
// without arguments, a document's opener (through WIN.INI or notepad.exe) in
// the document's folder, the shell's start in the entry's folder, and a
// shortcut in its own working folder. The recorder logs the folder it was
// started in.
#include "e2e/launch_fixture.h"
#include "support/document_types.h"

#include <string>
#include <vector>

namespace testing_support {
namespace {

class WorkingFolder : public LaunchFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(LaunchFixture::SetUp());
        for (std::string* folder : {&m_own, &m_doc, &m_elsewhere, &m_work}) {
            ASSERT_TRUE(CreateDirectoryA(folder->c_str(), nullptr)) << *folder;
        }
        ASSERT_TRUE(CopyFileA(m_recorder.c_str(), m_tool.c_str(), FALSE));
    }

    // The recorder's start whose command line is the tag, else the first
    // that holds it, or null.
    static const RecordedStart* StartOf(const std::vector<RecordedStart>& starts,
                                        const std::string& tag) {
        for (const RecordedStart& start : starts) {
            if (start.commandLine == tag) {
                return &start;
            }
        }
        for (const RecordedStart& start : starts) {
            if (start.commandLine.find(tag) != std::string::npos) {
                return &start;
            }
        }
        return nullptr;
    }

    std::string m_own = m_dir.File("own dir");
    std::string m_doc = m_dir.File("doc dir");
    std::string m_elsewhere = m_dir.File("elsewhere");
    std::string m_work = m_dir.File("work folder");
    std::string m_tool = m_own + "\\tool.exe";
};

TEST_F(WorkingFolder, EachStartWorksInItsOwnFolderAndNotTheLaunchersCurrentOne) {
    WinIniOpener opener("qzd", "\"" + m_tool + "\" /winini ^.qzd");
    RegisteredType type(".qzt", "\"" + m_tool + "\" /shell \"%1\"");
    const std::string report = m_doc + "\\report.qzd";
    const std::string notes = m_doc + "\\notes.nqz";
    const std::string sheet = m_doc + "\\sheet.qzt";
    const std::string link = m_doc + "\\tool link.lnk";
    for (const std::string& file : {report, notes, sheet}) {
        WriteTestFile(file, "x");
    }
    ASSERT_TRUE(MakeShortcut(link, m_tool, "/link", m_work));

    struct Row {
        const char* name;
        std::string entry;
        std::string tag; // a text of the command line that tells the start apart
        std::string folder;
    };
    const Row kRows[] = {
        {"program", m_tool, "\"" + m_tool + "\"", m_own},
        {"quoted program and arguments", "\"" + m_tool + "\" quoted.exe", "quoted.exe", m_own},
        {"program and arguments, blanks in its folder", m_tool + " bare.exe", "bare.exe", m_own},
        {"program and arguments that end like no program", m_tool + " --profile work",
         "--profile work", m_own},
        {"quoted program and arguments that end like no program", "\"" + m_tool + "\" quoted arg",
         "quoted arg", m_own},
        {"a program's bare name: the folder it is found in", "notepad.exe /bare x.txt", "/bare",
         m_appDir},
        {"WIN.INI opener: the document's folder", report, "/winini \"" + report, m_doc},
        {"notepad.exe: the document's folder", notes, notes, m_doc},
        {"the shell: the entry's folder", sheet, "/shell", m_doc},
        {"a shortcut: its own working folder", link, "/link", m_work},
    };
    std::vector<std::string> entries;
    for (const Row& row : kRows) {
        entries.push_back(row.entry);
    }
    const std::string list = WriteList(entries);
    ASSERT_TRUE(m_program.StartIn(m_elsewhere, m_app, "\"" + list + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    PressRun();
    const std::vector<RecordedStart> starts = WaitForStarts(std::size(kRows));
    EXPECT_EQ(starts.size(), std::size(kRows));
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const RecordedStart* start = StartOf(starts, row.tag);
        ASSERT_NE(start, nullptr) << row.tag;
        // An opener's path from WIN.INI is lowered, and with it its folder.
        EXPECT_EQ(AsciiLowered(start->folder), AsciiLowered(row.folder)) << start->commandLine;
    }
    // The log's form is unchanged: the command lines started.
    const std::string log = ReadExistingFile(LogPath());
    EXPECT_EQ(log.find(Block("\"" + m_tool + "\"", 33)), 0u) << log;
    QuitCleanly();
}

} // namespace
} // namespace testing_support
