// Which entries count as already running: a real program kept running,
// named in every spelling of its file, with arguments and through a
// shortcut, against the processes the system lists.
#include <gtest/gtest.h>

#include "launcher/running_check.h"
#include "support/document_types.h"
#include "support/environment_variable.h"
#include "support/process_driver.h"
#include "support/recorder_log.h"
#include "support/test_paths.h"

#include <algorithm>
#include <cctype>
#include <string>

using namespace testing_support;

namespace {

// Copies one small program twice into a temporary folder, keeps the first copy running, and asks a
// snapshot of the system's processes whether given entries name it. The fixture starts the program
// and waits for an entry in its log, so that a read made in a test body can find it. Entries pass
// through ResolveCommand, and its result is what IsRunning judges. The second copy has the same
// content under another path, which shows that the file itself decides, not what it contains.
std::string Upper(std::string text) {
    // The lambda takes an unsigned char because std::toupper is undefined for the negative values
    // a plain char may hold above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    return text;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return text;
}

std::string ShortPath(const std::string& path) {
    char szShort[MAX_PATH] = "";
    DWORD nLength = GetShortPathNameA(path.c_str(), szShort, MAX_PATH);
    // GetShortPathNameA gives 0 on failure and the size it needs when the buffer is too small, so
    // a length of MAX_PATH or more means szShort holds no usable name.
    return nLength > 0 && nLength < MAX_PATH ? szShort : "";
}

// The same file through Wine's Z: drive, which maps the Unix root; "" on a
// system without one.
std::string ThroughUnixRoot(const std::string& path) {
    char szPrefix[MAX_PATH] = "";
    DWORD nLength = GetEnvironmentVariableA("WINEPREFIX", szPrefix, MAX_PATH);
    // Only a path on C: can be mapped, since drive_c in the result stands for that drive.
    if (nLength == 0 || nLength >= MAX_PATH || path.size() < 3 ||
        Lower(path.substr(0, 3)) != "c:\\") {
        return "";
    }
    std::string unixPrefix(szPrefix);
    std::replace(unixPrefix.begin(), unixPrefix.end(), '/', '\\');
    // With WINEPREFIX as /home/me/.wine, C:\Test\a.exe becomes
    // Z:\home\me\.wine\drive_c\Test\a.exe; substr(3) drops the drive and its backslash.
    return "Z:" + unixPrefix + "\\drive_c\\" + path.substr(3);
}

class RunningCheck : public ::testing::Test {
protected:
    void SetUp() override {
        CreateDirectoryA(m_dir.File("Test Dir").c_str(), nullptr);
        m_program = m_dir.File("Test Dir\\Long Program Name.exe");
        ASSERT_TRUE(CopyFileA(ProgramFile("recorder.exe").c_str(), m_program.c_str(), FALSE));
        m_other = m_dir.File("Test Dir\\other.exe");
        ASSERT_TRUE(CopyFileA(ProgramFile("recorder.exe").c_str(), m_other.c_str(), FALSE));
        // Set before the start, because a child process gets its copy of the environment when it
        // is created.
        SetEnvironmentVariableA(kRecorderLogVariable, m_dir.File("recorder.log").c_str());
        {
            // Started so, the program stays a minute, reading no input.
            ScopedEnvironmentVariable stay(kRecorderStayVariable, "60000");
            ASSERT_TRUE(m_running.Start(m_program));
        }
        // Waits about five seconds at most, 500 rounds of 10 ms, and stops at the first entry in
        // the log.
        for (int i = 0; i < 500 && ReadRecorderLog(m_dir.File("recorder.log")).empty(); ++i) {
            Sleep(10);
        }
    }

    void TearDown() override { SetEnvironmentVariableA(kRecorderLogVariable, nullptr); }

    TempDir m_dir;
    std::string m_program, m_other;
    // Declared after m_dir and so destroyed before it: the driver goes first, then the folder that
    // holds the program's file.
    ProcessDriver m_running;
};

TEST_F(RunningCheck, AProgramRunningIsFoundInEverySpellingOfItsFile) {
    const std::string link = m_dir.File("Long Program.lnk");
    ASSERT_TRUE(MakeShortcut(link, m_program, "", m_dir.Path()));
    const std::string otherLink = m_dir.File("other.lnk");
    ASSERT_TRUE(MakeShortcut(otherLink, m_other, "", m_dir.Path()));
    const std::string document = m_dir.File("Test Dir\\notes.txt");
    WriteTestFile(document, "x");
    const std::string documentLink = m_dir.File("notes.lnk");
    ASSERT_TRUE(MakeShortcut(documentLink, document, "", m_dir.Path()));
    const std::string folderLink = m_dir.File("folder.lnk");
    ASSERT_TRUE(MakeShortcut(folderLink, m_dir.File("Test Dir"), "", m_dir.Path()));
    std::string slashed = m_program;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    const std::string shortName = ShortPath(m_program);
    ASSERT_FALSE(shortName.empty());
    // If the volume made no 8.3 names, the short-name rows would only repeat the plain path.
    ASSERT_NE(shortName, m_program);
    const std::string unixRoot = ThroughUnixRoot(m_program);

    struct Row {
        const char* name;
        std::string entry;
        bool bRunning;
    };
    // The unquoted rows need care because the path has blanks: the program must be told from its
    // arguments. The 8.3 name has none, so it can take an argument without quotes.
    const Row kRows[] = {
        {"as started", m_program, true},
        {"capitals", Upper(m_program), true},
        {"small letters", Lower(m_program), true},
        {"8.3 name", shortName, true},
        {"slashes", slashed, true},
        {"with an argument", "\"" + m_program + "\" c:\\autoexec.bat", true},
        {"8.3 name with an argument", shortName + " c:\\autoexec.bat", true},
        {"with arguments that do not end like a program", "\"" + m_program + "\" --now", true},
        {"unquoted, with arguments", m_program + " --now --then", true},
        {"another program with it as argument", "\"" + m_other + "\" \"" + m_program + "\"", false},
        {"shortcut to it", link, true},
        {"shortcut in capitals", Upper(link), true},
        {"another copy of the same program", m_other, false},
        {"shortcut to the other copy", otherLink, false},
        {"document", document, false},
        {"shortcut to a document", documentLink, false},
        {"shortcut to a folder", folderLink, false},
        {"folder", m_dir.File("Test Dir"), false},
        {"missing program", m_dir.File("Test Dir\\gone.exe"), false},
        {"missing document", m_dir.File("Test Dir\\gone.txt"), false},
        {"link", "qztest://Long Program Name.exe", false},
        {"empty entry", "", false},
    };
    const CRunningPrograms running = CRunningPrograms::ReadNow();
    // An empty read would let the rows that expect false pass for the wrong reason.
    EXPECT_GT(running.Count(), 1u);
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.name) + ": " + row.entry);
        EXPECT_EQ(running.IsRunning(ResolveCommand(row.entry.c_str())) != FALSE, row.bRunning);
    }
    if (!unixRoot.empty()) {
        SCOPED_TRACE(unixRoot);
        EXPECT_TRUE(running.IsRunning(ResolveCommand(unixRoot.c_str())));
    }
}

// The read is made once: a program that ends afterwards still counts as
// running for it, and a new read no longer finds it.
TEST_F(RunningCheck, TheReadIsASnapshot) {
    const CRunningPrograms before = CRunningPrograms::ReadNow();
    ASSERT_TRUE(before.IsRunning(ResolveCommand(m_program.c_str())));
    DWORD dwExitCode = 0;
    m_running.WaitForExit(dwExitCode, 0);
    // Makes sure the process is really gone, so that the two answers below differ only by when
    // their read was made.
    EXPECT_FALSE(m_running.Running());
    EXPECT_TRUE(before.IsRunning(ResolveCommand(m_program.c_str())));
    EXPECT_FALSE(CRunningPrograms::ReadNow().IsRunning(ResolveCommand(m_program.c_str())));
}

} // namespace
