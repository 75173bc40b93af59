// The dialog's window menu in the running program: "Start this list at
// sign-in" (its place, its check mark and grey as the menu opens, the
// shortcut it makes and takes away, the save prompt before it and the boxes
// of its failures) and "Show the launch log".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "resource.h"
#include "support/dialog_state.h"
#include "support/key_input.h"
#include "support/program_files.h"
#include "support/recorder_log.h"
#include "support/registry_overrides.h"
#include "support/startup_folder.h"
#include "support/document_types.h"

using namespace testing_support;

namespace {

using Names = std::vector<std::string>;

// One item of a menu: its command id (0 for a separator) and its text.
struct MenuItem {
    UINT id = 0;
    std::string text;
    bool operator==(const MenuItem& other) const { return id == other.id && text == other.text; }
};

void PrintTo(const MenuItem& item, std::ostream* out) {
    *out << "{0x" << std::hex << item.id << std::dec << ", \"" << item.text << "\"}";
}

std::vector<MenuItem> MenuItems(HMENU menu) {
    std::vector<MenuItem> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[256] = "";
        GetMenuStringA(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        items.push_back({state & MF_SEPARATOR ? 0u : GetMenuItemID(menu, i), text});
    }
    return items;
}

class WindowMenu : public DialogCommandTest {
protected:
    HMENU SystemMenu() const { return GetSystemMenu(m_dlg.m_hWnd, FALSE); }

    // The state of "Start this list at sign-in" once the window menu is
    // told it opens, as Windows tells it.
    UINT StateWhenOpened() const {
        SendMessageA(m_dlg.m_hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(SystemMenu()),
                     MAKELPARAM(0, TRUE));
        return GetMenuState(SystemMenu(), IDM_STARTATSIGNIN, MF_BYCOMMAND);
    }

    // Chooses a command of the window menu and returns when it is done.
    void Choose(UINT id) const { SendMessageA(m_dlg.m_hWnd, WM_SYSCOMMAND, id, 0); }

    // Writes a list file of one entry in a folder of the test; its full path.
    std::string MakeList(const std::string& folder, const std::string& name) const {
        const std::string dir = m_dir.File(folder);
        CreateDirectoryA(dir.c_str(), nullptr);
        const std::string path = dir + "\\" + name;
        WriteTestFile(path, "c:\\windows\\notepad.exe\n");
        return path;
    }

    // Loads the list as Open does.
    void Open(const std::string& path) {
        ASSERT_TRUE(m_dlg.LoadList(path.c_str()));
        ASSERT_EQ(m_dlg.m_strFileName.str(), path);
    }

    std::string AppPath() const { return TestApp().m_pszAppName; }

    std::string Arguments(const std::string& list) const {
        return "/run /skiprunning /quit \"" + list + "\"";
    }

    ClearedStartupFolder m_startup;
};

TEST_F(WindowMenu, HoldsTheTwoItemsAboveCloseWithASeparator) {
    const std::vector<MenuItem> items = MenuItems(SystemMenu());
    auto close = std::find_if(items.begin(), items.end(),
                              [](const MenuItem& item) { return item.id == SC_CLOSE; });
    ASSERT_NE(close, items.end());
    ASSERT_GE(close - items.begin(), 4);
    EXPECT_EQ(std::vector<MenuItem>(close - 4, close + 1),
              (std::vector<MenuItem>{{0, ""},
                                     {IDM_STARTATSIGNIN, "Start this list at si&gn-in"},
                                     {IDM_SHOWLAUNCHLOG, "Show the launch &log"},
                                     {0, ""},
                                     {SC_CLOSE, close->text}}));
}

TEST_F(WindowMenu, StartAtSignInIsGreyedForAListWithoutAFile) {
    SetList(m_dlg, {"c:\\windows\\notepad.exe"});
    UINT state = StateWhenOpened();
    EXPECT_TRUE(state & MF_GRAYED);
    EXPECT_FALSE(state & MF_CHECKED);
    Choose(IDM_STARTATSIGNIN);
    EXPECT_EQ(Names{}, StartupShortcutNames());

    Open(MakeList("lists", "work.qzr"));
    state = StateWhenOpened();
    EXPECT_FALSE(state & MF_GRAYED);
    EXPECT_FALSE(state & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(SystemMenu(), IDM_SHOWLAUNCHLOG, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(m_responder.Done());
}

// The list has a file from the moment a load or a save gives it one until
// the whole list is cleared; a load or a save that fails changes nothing.
TEST_F(WindowMenu, StartAtSignInIsOfferedWhileTheListHasAFile) {
    const std::string opened = MakeList("lists", "work.qzr");
    const std::string saved = m_dir.File("lists\\saved.qzr");
    const std::string missing = m_dir.File("lists\\missing.qzr");
    auto clearAll = [this] {
        SetControlKey(true);
        m_responder.RunCommand(m_dlg.m_hWnd, IDC_DELETE);
        SetControlKey(false);
    };
    struct Step {
        const char* name;
        std::function<void()> act;
        bool offered;
        std::string fileName;
    };
    const Step steps[] = {
        {"a new list", [] {}, false, "New.qzr"},
        {"opened", [&] { Open(opened); }, true, opened},
        {"cleared with Ctrl", clearAll, false, "New.qzr"},
        {"a load that cannot open its file",
         [&] {
             m_responder.ExpectMessageBox(std::nullopt, AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
             EXPECT_FALSE(m_dlg.LoadList(missing.c_str()));
         },
         false, "New.qzr"},
        {"a Save as cancelled",
         [&] {
             m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, std::nullopt);
             EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Cancelled);
         },
         false, "New.qzr"},
        {"saved",
         [&] {
             m_responder.ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, saved);
             EXPECT_EQ(m_dlg.SaveListAs(), SaveResult::Saved);
         },
         true, saved},
        {"a load that cannot open its file keeps it",
         [&] {
             m_responder.ExpectMessageBox(std::nullopt, AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
             EXPECT_FALSE(m_dlg.LoadList(missing.c_str()));
         },
         true, saved},
        {"cleared with Ctrl again", clearAll, false, "New.qzr"},
    };
    SetList(m_dlg, {"c:\\windows\\notepad.exe"}, 0);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(m_dlg.m_strFileName.str(), step.fileName);
        EXPECT_EQ(!(StateWhenOpened() & MF_GRAYED), step.offered);
    }
}

// Every field of the shortcut, for lists of plain names and of names with
// blanks and letters of other scripts; choosing again takes it away.
TEST_F(WindowMenu, StartAtSignInMakesAndRemovesTheShortcutOfTheOpenList) {
    struct Case {
        std::string folder, list, shortcut;
    } cases[] = {
        {"lists", "work.qzr", "work - Quenzar!.lnk"},
        {"Списки für Café Ærger", "работа 一覧 plan.qzr", "работа 一覧 plan - Quenzar!.lnk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        const std::string list = MakeList(c.folder, c.list);
        Open(list);
        Choose(IDM_STARTATSIGNIN);
        ASSERT_EQ(Names{c.shortcut}, StartupShortcutNames());
        ShortcutFields fields;
        ASSERT_TRUE(ReadShortcut(StartupFolderPath() + "\\" + c.shortcut, fields));
        EXPECT_EQ(fields.target, AppPath());
        EXPECT_EQ(fields.arguments, Arguments(list));
        EXPECT_EQ(fields.folder, m_dir.File(c.folder));
        EXPECT_EQ(fields.showInFile, SW_SHOWMINNOACTIVE);
        EXPECT_EQ(fields.iconFile, AppPath());
        EXPECT_EQ(fields.iconIndex, 0);
        EXPECT_NE(fields.description.find(list), std::string::npos) << fields.description;
        EXPECT_TRUE(StateWhenOpened() & MF_CHECKED);

        Choose(IDM_STARTATSIGNIN);
        EXPECT_EQ(Names{}, StartupShortcutNames());
        EXPECT_FALSE(StateWhenOpened() & MF_CHECKED);
        EXPECT_EQ(m_dlg.m_bModified, 0);
    }
    EXPECT_TRUE(m_responder.Done());
}

// The real window menu, opened with Alt+Space: its check mark shows the
// Startup folder as it is at that moment, also after the shortcut was
// deleted by hand.
TEST_F(WindowMenu, TheCheckMarkIsWorkedOutWhenTheMenuOpens) {
    // What a timer, which the menu's own loop dispatches, saw of the menu;
    // it ends the menu once read, or after two seconds in any case.
    struct Seen {
        HWND dialog = nullptr;
        int ticks = 0;
        bool inMenu = false;
        UINT state = 0;
    };
    static Seen s_seen;
    auto openAndRead = [this]() {
        s_seen = Seen{m_dlg.m_hWnd};
        UINT_PTR timer = SetTimer(nullptr, 0, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            GetGUIThreadInfo(GetCurrentThreadId(), &info);
            ++s_seen.ticks;
            if (!s_seen.inMenu && (info.flags & GUI_INMENUMODE) != 0) {
                s_seen.inMenu = true;
                s_seen.state = GetMenuState(GetSystemMenu(s_seen.dialog, FALSE), IDM_STARTATSIGNIN,
                                            MF_BYCOMMAND);
                EndMenu();
                KillTimer(nullptr, id);
            } else if (s_seen.ticks > 40) {
                EndMenu();
                KillTimer(nullptr, id);
            }
        });
        EXPECT_TRUE(BringToFront(m_dlg.m_hWnd));
        PressKey(VK_SPACE, kAlt);
        for (int i = 0; i < 10 && !s_seen.inMenu; ++i) {
            PumpMessages(100, 300);
        }
        KillTimer(nullptr, timer);
        EXPECT_TRUE(s_seen.inMenu) << "Alt+Space opened no window menu";
        return s_seen.state;
    };
    const std::string list = MakeList("lists", "work.qzr");
    Open(list);
    Choose(IDM_STARTATSIGNIN);
    ASSERT_EQ(Names{"work - Quenzar!.lnk"}, StartupShortcutNames());
    EXPECT_TRUE(openAndRead() & MF_CHECKED);
    DeletePath(StartupFolderPath() + "\\work - Quenzar!.lnk");
    UINT state = openAndRead();
    EXPECT_FALSE(state & MF_CHECKED);
    EXPECT_FALSE(state & MF_GRAYED);
    EXPECT_TRUE(m_responder.Done());
}

// A changed list is offered for saving before its shortcut is made: Cancel
// makes nothing, Yes saves it (under the name chosen) and makes the
// shortcut of the file saved.
TEST_F(WindowMenu, AChangedListIsOfferedForSavingFirst) {
    const std::string list = MakeList("lists", "work.qzr");
    Open(list);
    SetList(m_dlg, {"c:\\windows\\notepad.exe", "c:\\windows\\regedit.exe"});

    m_responder.ExpectMessageBox(kChanged, list, kPromptType, Answer::Cancel);
    Choose(IDM_STARTATSIGNIN);
    EXPECT_EQ(Names{}, StartupShortcutNames());
    EXPECT_EQ(m_dlg.m_bModified, 1);

    const std::string saved = m_dir.File("lists\\saved.qzr");
    m_responder.ExpectMessageBox(kChanged, list, kPromptType, Answer::Yes)
        .ExpectFileDialog(BoxKind::SaveDialog, std::nullopt, saved);
    Choose(IDM_STARTATSIGNIN);
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(m_dlg.m_bModified, 0);
    EXPECT_EQ(ReadExistingFile(saved), "c:\\windows\\notepad.exe\nc:\\windows\\regedit.exe\n");
    ASSERT_EQ(Names{"saved - Quenzar!.lnk"}, StartupShortcutNames());
    ShortcutFields fields;
    ASSERT_TRUE(ReadShortcut(StartupFolderPath() + "\\saved - Quenzar!.lnk", fields));
    EXPECT_EQ(fields.arguments, Arguments(saved));
}

// The user's own shortcut of the same name, even one that starts this
// program with the list, is not the program's: the program's gets " (2)",
// and unchecking takes only that one away.
TEST_F(WindowMenu, AUsersOwnShortcutOfTheSameNameStays) {
    const std::string list = MakeList("lists", "work.qzr");
    const std::string own = StartupFolderPath() + "\\work - Quenzar!.lnk";
    ASSERT_TRUE(MakeShortcut(own, AppPath(), "/run \"" + list + "\"", m_dir.Path()));
    const std::string ownBytes = ReadExistingFile(own);
    Open(list);
    EXPECT_FALSE(StateWhenOpened() & MF_CHECKED);

    Choose(IDM_STARTATSIGNIN);
    EXPECT_EQ((Names{"work - Quenzar! (2).lnk", "work - Quenzar!.lnk"}), StartupShortcutNames());
    EXPECT_TRUE(StateWhenOpened() & MF_CHECKED);
    Choose(IDM_STARTATSIGNIN);
    EXPECT_EQ(Names{"work - Quenzar!.lnk"}, StartupShortcutNames());
    EXPECT_EQ(ReadExistingFile(own), ownBytes);
    EXPECT_FALSE(StateWhenOpened() & MF_CHECKED);
    EXPECT_TRUE(m_responder.Done());
}

// A shortcut that cannot be taken away (marked read-only) and
// one that cannot be written (a full disk) are named in a box; the menu
// then shows what is really there.
TEST_F(WindowMenu, AFailureToRemoveOrWriteIsNamedInABox) {
    const std::string list = MakeList("lists", "work.qzr");
    Open(list);
    Choose(IDM_STARTATSIGNIN);
    const std::string shortcut = StartupFolderPath() + "\\work - Quenzar!.lnk";
    ASSERT_TRUE(SetFileAttributesA(shortcut.c_str(), FILE_ATTRIBUTE_READONLY));
    m_responder.ExpectMessageBox(std::nullopt, AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
    Choose(IDM_STARTATSIGNIN);
    SetFileAttributesA(shortcut.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_TRUE(m_responder.Done());
    ASSERT_EQ(m_responder.Seen().size(), 1u);
    const std::string removeText =
        "The shortcut '" + shortcut + "' that starts the list at sign-in could not be removed: ";
    EXPECT_EQ(m_responder.Seen()[0].text.substr(0, removeText.size()), removeText);
    EXPECT_GT(m_responder.Seen()[0].text.size(), removeText.size());
    EXPECT_EQ(m_responder.Seen()[0].owner, m_dlg.m_hWnd);
    EXPECT_EQ(Names{"work - Quenzar!.lnk"}, StartupShortcutNames());
    EXPECT_TRUE(StateWhenOpened() & MF_CHECKED);
    Choose(IDM_STARTATSIGNIN);
    EXPECT_EQ(Names{}, StartupShortcutNames());

    const std::string drive = SmallDrive();
    if (drive.empty()) {
        GTEST_SKIP() << "no small drive";
    }
    const std::string folder = drive + "\\Startup";
    CreateDirectoryA(folder.c_str(), nullptr);
    m_startup.MoveTo(folder);
    ASSERT_EQ(StartupFolderPath(), folder);
    const std::string filler = drive + "\\filler.bin";
    ULARGE_INTEGER freeBytes{};
    ASSERT_TRUE(GetDiskFreeSpaceExA((drive + "\\").c_str(), &freeBytes, nullptr, nullptr));
    WriteFileBytes(filler, std::string(static_cast<size_t>(freeBytes.QuadPart), 'f'));
    m_responder.ExpectMessageBox(std::nullopt, AppPath(), MB_OK | MB_ICONHAND, Answer::Ok);
    Choose(IDM_STARTATSIGNIN);
    EXPECT_TRUE(m_responder.Done());
    const std::string writeText = "The shortcut '" + folder +
                                  "\\work - Quenzar!.lnk' that starts the list at sign-in could "
                                  "not be written: ";
    ASSERT_EQ(m_responder.Seen().size(), 2u);
    EXPECT_EQ(m_responder.Seen()[1].text.substr(0, writeText.size()), writeText);
    EXPECT_EQ(ListDirectory(folder), Names{});
    EXPECT_FALSE(StateWhenOpened() & MF_CHECKED);
    DeletePath(filler);
    DeletePath(folder);
}

class ShowLaunchLog : public DialogCommandTest {
protected:
    void SetUp() override { DeletePath(m_logPath); }
    void TearDown() override {
        DeletePath(m_logPath);
        SetEnvironmentVariableA(kRecorderLogVariable, nullptr);
    }

    const std::string m_logPath = ProgramFile("QNZAR_10.LOG");
};

TEST_F(ShowLaunchLog, WithoutALogABoxSaysNoRunHasWrittenOne) {
    m_responder.ExpectMessageBox("There is no launch log yet: no Run has written one. The next "
                                 "Run writes it as '" +
                                     m_logPath + "'.",
                                 std::string(TestApp().m_pszAppName), MB_OK | MB_ICONINFORMATION,
                                 Answer::Ok);
    SendMessageA(m_dlg.m_hWnd, WM_SYSCOMMAND, IDM_SHOWLAUNCHLOG, 0);
    EXPECT_TRUE(m_responder.Done());
}

// The log opens as a document: the program registered for its type gets
// its path.
TEST_F(ShowLaunchLog, OpensTheLogWithTheProgramRegisteredForItsType) {
    const std::string recorderLog = m_dir.File("recorder.log");
    SetEnvironmentVariableA(kRecorderLogVariable, recorderLog.c_str());
    FileTypeOpener opener(".LOG", "\"" + ProgramFile("recorder.exe") + "\" \"%1\"");
    WriteTestFile(m_logPath, "Launching : x.exe, Return value is : 2 (OK if above 32)\r\n\r\n");
    SendMessageA(m_dlg.m_hWnd, WM_SYSCOMMAND, IDM_SHOWLAUNCHLOG, 0);
    std::vector<RecordedStart> starts;
    for (int i = 0; i < 500 && (starts = ReadRecorderLog(recorderLog)).empty(); ++i) {
        Sleep(20);
    }
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_NE(starts[0].commandLine.find("\"" + m_logPath + "\""), std::string::npos)
        << starts[0].commandLine;
    EXPECT_TRUE(m_responder.Done());
}

} // namespace
