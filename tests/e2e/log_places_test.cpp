// Where a Run's launch log goes when its usual place is taken: two copies of
// the program running at once each write a whole log, the second beside the
// first's; a program folder that does not take the log sends it to the
// user's own folder; and when no place takes it, a Run from the button is
// refused with a box while an unattended Run starts its list all the same.
#include "e2e/launch_fixture.h"
#include "support/environment_variable.h"
#include "support/window_text.h"

namespace testing_support {
namespace {

void StoreQuitAfterRun(const char* pszState) {
    WritePrivateProfileStringA("PARAMETRES", "Quit_after_Running", pszState,
                               SettingsFilePath().c_str());
}

class LogPlaces : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        CreateDirectoryA(m_appData.c_str(), nullptr);
        StoreQuitAfterRun("0");
    }

    // The log in the user's own folder of the program.
    std::string UserLogPath() const { return m_appData + "\\Quenzar\\QNZAR_10.LOG"; }

    // Makes the user's own folder impossible: a file where it would be.
    void BlockUserFolder() const { WriteTestFile(m_appData + "\\Quenzar", "not a folder"); }

    // The recorder's starts whose command line holds the tag.
    std::vector<RecordedStart> StartsTagged(const std::string& tag) const {
        std::vector<RecordedStart> tagged;
        for (const RecordedStart& start : ReadRecorderLog(m_recorderLog)) {
            if (start.commandLine.find(tag) != std::string::npos) {
                tagged.push_back(start);
            }
        }
        return tagged;
    }

    // The programs the copies start see the test's own application data folder.
    const std::string m_appData = m_dir.File("appdata");
    ScopedEnvironmentVariable m_appDataVariable{"APPDATA", m_appData.c_str()};
};

// Two lists at sign-in: the second Run starts while the first holds the log
// open. Each ends with 0 and writes its own whole log beside the program,
// and "Show the launch log" of the second opens the second's.
TEST_F(LogPlaces, TwoRunsAtOnceEachWriteAWholeLogBesideTheProgram) {
    const std::vector<std::string> first = {RecorderEntry("first1"), RecorderEntry("first2"),
                                            RecorderEntry("first3")};
    const std::vector<std::string> second = {RecorderEntry("second1"), RecorderEntry("second2")};
    const std::string firstList = WriteList(first, m_dir.File("first.qzr"));
    const std::string secondList = WriteList(second, m_dir.File("second.qzr"));
    // An earlier pair of Runs left a second log: a free name is taken anew.
    WriteTestFile(m_appDir + "\\QNZAR_10-2.LOG", "an earlier log");

    ProcessDriver firstCopy;
    ASSERT_TRUE(firstCopy.Start(m_app, "/run /quit /pause 1.5 \"" + firstList + "\""));
    ASSERT_EQ(WaitForStarts(1).size(), 1u);
    Sleep(1000);
    // The second copy stays open after its Run, for its window menu.
    ASSERT_TRUE(m_program.Start(m_app, "/run \"" + secondList + "\""));
    ASSERT_NE(m_program.WaitForWindow(), nullptr);
    for (int i = 0; i < 500 && StartsTagged("second").size() < second.size(); ++i) {
        Sleep(20);
    }
    EXPECT_TRUE(firstCopy.Running()) << "the first Run was over before the second ended";
    ASSERT_EQ(WaitForStarts(first.size() + second.size()).size(), first.size() + second.size());
    ASSERT_TRUE(WaitForRunEnd());
    DWORD exitCode = 1;
    ASSERT_TRUE(firstCopy.WaitForExit(exitCode, 30000));
    EXPECT_EQ(exitCode, 0u);

    EXPECT_EQ(StartsTagged("first").size(), first.size());
    EXPECT_EQ(StartsTagged("second").size(), second.size());
    EXPECT_EQ(ReadExistingFile(LogPath()), LogOfStarts(first));
    EXPECT_EQ(ReadExistingFile(m_appDir + "\\QNZAR_10-2.LOG"), LogOfStarts(second));
    EXPECT_FALSE(FileExists(m_appDir + "\\QNZAR_10-3.LOG"));
    EXPECT_FALSE(FileExists(UserLogPath()));

    DeletePath(m_recorderLog);
    PostMessageA(m_program.Window(), WM_SYSCOMMAND, IDM_SHOWLAUNCHLOG, 0);
    const std::vector<RecordedStart> viewer = WaitForStarts(1);
    ASSERT_EQ(viewer.size(), 1u);
    EXPECT_EQ(viewer[0].program, m_appDir + "\\notepad.exe");
    EXPECT_NE(viewer[0].commandLine.find("\"" + m_appDir + "\\QNZAR_10-2.LOG\""), std::string::npos)
        << viewer[0].commandLine;
    QuitCleanly(0);
}

// A program folder that does not take the log (a read-only log, a folder of
// its name in the way): the Run writes it in the user's own folder, which
// it makes, and starts every entry; the program's folder stays as it was.
TEST_F(LogPlaces, ALogTheProgramsFolderDoesNotTakeGoesToTheUsersFolder) {
    enum class Obstacle { ReadOnlyLog, FolderInTheWay };
    for (Obstacle obstacle : {Obstacle::ReadOnlyLog, Obstacle::FolderInTheWay}) {
        SCOPED_TRACE(obstacle == Obstacle::ReadOnlyLog ? "read-only log" : "a folder in the way");
        DeletePath(m_recorderLog);
        DeletePath(m_appData + "\\Quenzar");
        if (obstacle == Obstacle::ReadOnlyLog) {
            WriteTestFile(LogPath(), "earlier");
            ASSERT_TRUE(SetFileAttributesA(LogPath().c_str(), FILE_ATTRIBUTE_READONLY));
        } else {
            ASSERT_TRUE(CreateDirectoryA(LogPath().c_str(), nullptr));
        }
        const std::vector<std::string> entries = {RecorderEntry("u1"), RecorderEntry("u2")};
        ASSERT_TRUE(m_program.Start(m_app, "/run /quit \"" + WriteList(entries) + "\""));
        DWORD exitCode = 1;
        ASSERT_TRUE(m_program.WaitForExit(exitCode, 30000)) << "the program did not end";
        EXPECT_EQ(exitCode, 0u);
        EXPECT_EQ(WaitForStarts(entries.size()).size(), entries.size());
        EXPECT_EQ(ReadExistingFile(UserLogPath()), LogOfStarts(entries));
        if (obstacle == Obstacle::ReadOnlyLog) {
            SetFileAttributesA(LogPath().c_str(), FILE_ATTRIBUTE_NORMAL);
            EXPECT_EQ(ReadExistingFile(LogPath()), "earlier");
        } else {
            EXPECT_TRUE(ListDirectory(LogPath()).empty());
        }
        DeletePath(LogPath());
    }
}

// No place takes the log: a press of Run shows the box that names the
// program's log, starts nothing and does not quit; a Run that /run asked
// for starts every entry without a log and ends with 1, with no box.
TEST_F(LogPlaces, WhenNoPlaceTakesTheLogOnlyAnUnattendedRunStillStarts) {
    ASSERT_TRUE(CreateDirectoryA(LogPath().c_str(), nullptr));
    BlockUserFolder();
    StoreQuitAfterRun("1");
    StartWith({RecorderEntry("never")});
    m_program.PressButton(IDOK);
    HWND box = m_program.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(WindowText(box), m_app);
    std::string text = kBoxText;
    text.replace(text.find("%s"), 2, LogPath());
    EXPECT_EQ(WindowText(GetDlgItem(box, 0xFFFF)), text);
    m_program.AnswerBox(box, IDOK);
    ASSERT_TRUE(WaitUntilPainted(m_program.Window(), 5000));
    Sleep(300);
    EXPECT_TRUE(m_program.Running()) << "the quit was applied";
    EXPECT_TRUE(ReadRecorderLog(m_recorderLog).empty());
    QuitCleanly(0);

    const std::vector<std::string> entries = {RecorderEntry("n1"), RecorderEntry("n2")};
    ASSERT_TRUE(m_program.Start(m_app, "/run /quit /quiet \"" + WriteList(entries) + "\""));
    EXPECT_EQ(m_program.WaitForBox(3000), nullptr) << "a box waits for a user";
    DWORD exitCode = 0;
    ASSERT_TRUE(m_program.WaitForExit(exitCode, 30000)) << "the program did not end";
    EXPECT_EQ(exitCode, 1u);
    EXPECT_EQ(WaitForStarts(entries.size()).size(), entries.size());
    EXPECT_TRUE(ListDirectory(LogPath()).empty());
}

} // namespace
} // namespace testing_support
