// The dialog's window menu in the running program: "Start this list at
// sign-in" (its place, its check mark and grey as the menu opens, the
// shortcut it makes and takes away, whichever copy of the program made it
// and however it was edited, the save prompt before it and the boxes of its
// failures), the real "Sign-in options" box, and "Show the launch log".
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

TEST_F(WindowMenu, HoldsTheThreeItemsAboveCloseWithASeparator) {
    const std::vector<MenuItem> items = MenuItems(SystemMenu());
    auto close = std::find_if(items.begin(), items.end(),
                              [](const MenuItem& item) { return item.id == SC_CLOSE; });
    ASSERT_NE(close, items.end());
    ASSERT_GE(close - items.begin(), 5);
    EXPECT_EQ(std::vector<MenuItem>(close - 5, close + 1),
              (std::vector<MenuItem>{{0, ""},
                                     {IDM_STARTATSIGNIN, "Start this list at si&gn-in"},
                                     {IDM_SIGNINOPTIONS, "Sign-in &options..."},
                                     {IDM_SHOWLAUNCHLOG, "Show the launch &log"},
                                     {0, ""},
                                     {SC_CLOSE, close->text}}));
}

TEST_F(WindowMenu, StartAtSignInIsGreyedForAListWithoutAFile) {
    SetList(m_dlg, {"c:\\windows\\notepad.exe"});
    UINT state = StateWhenOpened();
    EXPECT_TRUE(state & MF_GRAYED);
    EXPECT_FALSE(state & MF_CHECKED);
    EXPECT_TRUE(GetMenuState(SystemMenu(), IDM_SIGNINOPTIONS, MF_BYCOMMAND) & MF_GRAYED);
    Choose(IDM_STARTATSIGNIN);
    Choose(IDM_SIGNINOPTIONS); // no box
    EXPECT_EQ(Names{}, StartupShortcutNames());

    Open(MakeList("lists", "work.qzr"));
    state = StateWhenOpened();
    EXPECT_FALSE(state & MF_GRAYED);
    EXPECT_FALSE(state & MF_CHECKED);
    EXPECT_FALSE(GetMenuState(SystemMenu(), IDM_SIGNINOPTIONS, MF_BYCOMMAND) & MF_GRAYED);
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

// A shortcut is the list's when any copy of the program starts the list
// with it, whatever its name and options: one made by another copy, and one
// whose arguments were edited by hand, check the item, keep it from making
// another, and both go when it is chosen. Shortcuts of another list or to
// another program stay.
TEST_F(WindowMenu, AnyCopysShortcutOfTheListIsTheListsHoweverEdited) {
    const std::string list = MakeList("lists", "work.qzr");
    const std::string other = MakeList("lists", "home.qzr");
    const std::string startup = StartupFolderPath();
    const std::string upperList = m_dir.File("LISTS\\WORK.QZR");
    ASSERT_TRUE(MakeShortcut(startup + "\\work - Quenzar!.lnk", QuenzarPath(), Arguments(list),
                             m_dir.File("lists")));
    ASSERT_TRUE(MakeShortcut(startup + "\\morning.lnk", AppPath(),
                             "-RUN -PAUSE 2 -QUIT \"" + upperList + "\"", m_dir.Path()));
    const Names kept = {"editor.lnk", "home.lnk"};
    ASSERT_TRUE(MakeShortcut(startup + "\\editor.lnk", "c:\\windows\\notepad.exe",
                             "\"" + list + "\"", m_dir.Path()));
    ASSERT_TRUE(
        MakeShortcut(startup + "\\home.lnk", QuenzarPath(), Arguments(other), m_dir.Path()));
    const std::string keptBytes =
        ReadExistingFile(startup + "\\editor.lnk") + ReadExistingFile(startup + "\\home.lnk");
    Open(list);
    EXPECT_TRUE(StateWhenOpened() & MF_CHECKED);

    Choose(IDM_STARTATSIGNIN);
    EXPECT_EQ(kept, StartupShortcutNames());
    EXPECT_FALSE(StateWhenOpened() & MF_CHECKED);
    EXPECT_EQ(ReadExistingFile(startup + "\\editor.lnk") + ReadExistingFile(startup + "\\home.lnk"),
              keptBytes);

    // Made again, it is this copy's with the options of a new shortcut.
    Choose(IDM_STARTATSIGNIN);
    EXPECT_EQ((Names{"editor.lnk", "home.lnk", "work - Quenzar!.lnk"}), StartupShortcutNames());
    ShortcutFields fields;
    ASSERT_TRUE(ReadShortcut(startup + "\\work - Quenzar!.lnk", fields));
    EXPECT_EQ(fields.target, AppPath());
    EXPECT_EQ(fields.arguments, Arguments(list));
    EXPECT_TRUE(StateWhenOpened() & MF_CHECKED);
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
    ScopedPath folderOnDrive(folder);
    CreateDirectoryA(folder.c_str(), nullptr);
    m_startup.MoveTo(folder);
    ASSERT_EQ(StartupFolderPath(), folder);
    const std::string filler = drive + "\\filler.bin";
    ScopedPath fillerFile(filler);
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
}

// What the "Sign-in options" box shows: its check boxes, its fields, and
// whether the options are available (1), greyed (0) or some of each (-1).
struct SignInBox {
    int start = -1;
    std::string delay;
    std::string pause;
    int waitReady = -1;
    int skipRunning = -1;
    int optionsEnabled = -1;
    bool operator==(const SignInBox& other) const {
        return start == other.start && delay == other.delay && pause == other.pause &&
               waitReady == other.waitReady && skipRunning == other.skipRunning &&
               optionsEnabled == other.optionsEnabled;
    }
};

void PrintTo(const SignInBox& box, std::ostream* out) {
    *out << "{start " << box.start << ", delay \"" << box.delay << "\", pause \"" << box.pause
         << "\", wait ready " << box.waitReady << ", skip running " << box.skipRunning
         << ", options enabled " << box.optionsEnabled << "}";
}

SignInBox SignInBoxOf(const SeenBox& seen) {
    SignInBox box;
    int nEnabled = 0;
    int nOptions = 0;
    for (const SeenControl& control : seen.controls) {
        switch (control.id) {
        case IDC_SIGNIN_START:
            box.start = control.checked;
            continue;
        case IDC_SIGNIN_DELAY:
            box.delay = control.text;
            break;
        case IDC_SIGNIN_PAUSE:
            box.pause = control.text;
            break;
        case IDC_SIGNIN_WAITREADY:
            box.waitReady = control.checked;
            break;
        case IDC_SIGNIN_SKIPRUNNING:
            box.skipRunning = control.checked;
            break;
        case IDC_SIGNIN_DELAYLABEL:
        case IDC_SIGNIN_DELAYUNIT:
        case IDC_SIGNIN_PAUSELABEL:
        case IDC_SIGNIN_PAUSEUNIT:
            break;
        default:
            continue;
        }
        ++nOptions;
        nEnabled += control.enabled ? 1 : 0;
    }
    box.optionsEnabled = nEnabled == nOptions ? 1 : nEnabled == 0 ? 0 : -1;
    return box;
}

constexpr char kSignInCaption[] = "Sign-in options";

class SignInOptions : public WindowMenu {
protected:
    // Opens the box from the window menu; the script answers it.
    void OpenBox() const { Choose(IDM_SIGNINOPTIONS); }

    // What the last box seen showed.
    SignInBox LastBox() const {
        return m_responder.Seen().empty() ? SignInBox{} : SignInBoxOf(m_responder.Seen().back());
    }

    // The box, answered with Cancel after it was read.
    SignInBox BoxAsShown() {
        m_responder.ExpectFormDialog(std::string(kSignInCaption), {}, Answer::Cancel);
        OpenBox();
        EXPECT_TRUE(m_responder.Done());
        return LastBox();
    }

    ShortcutFields Shortcut(const std::string& name) const {
        ShortcutFields fields;
        EXPECT_TRUE(ReadShortcut(StartupFolderPath() + "\\" + name, fields)) << name;
        return fields;
    }
};

// The box is the program's own dialog in the system's dialog face, owned by
// the window; for a list that does not start at sign-in it offers the
// options of a new shortcut, greyed, and Cancel makes nothing.
TEST_F(SignInOptions, TheBoxOfAListThatDoesNotStartOffersANewShortcutsOptions) {
    Open(MakeList("lists", "work.qzr"));
    EXPECT_EQ(BoxAsShown(), (SignInBox{BST_UNCHECKED, "0", "0", BST_UNCHECKED, BST_CHECKED, 0}));
    const SeenBox& seen = m_responder.Seen().back();
    EXPECT_EQ(seen.owner, m_dlg.m_hWnd);
    EXPECT_EQ(seen.style & DS_SHELLFONT, DS_SHELLFONT);
    EXPECT_EQ(seen.fontFace, "MS Shell Dlg");
    EXPECT_EQ(seen.fontPoints, 8);
    std::vector<std::pair<int, std::string>> texts;
    for (const SeenControl& control : seen.controls) {
        if (control.className != "Edit") {
            texts.emplace_back(control.id, control.text);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::pair<int, std::string>>{
                         {IDC_SIGNIN_START, "&Start this list at sign-in"},
                         {IDC_SIGNIN_DELAYLABEL, "&Wait after sign-in"},
                         {IDC_SIGNIN_DELAYUNIT, "seconds"},
                         {IDC_SIGNIN_PAUSELABEL, "&Pause between programs"},
                         {IDC_SIGNIN_PAUSEUNIT, "seconds"},
                         {IDC_SIGNIN_WAITREADY, "Wait &until each program is ready"},
                         {IDC_SIGNIN_SKIPRUNNING, "&Leave out programs already running"},
                         {IDOK, "OK"},
                         {IDCANCEL, "Cancel"},
                     }));
    EXPECT_EQ(Names{}, StartupShortcutNames());

    // Checking the box makes the options available at once; Escape then
    // changes nothing.
    m_responder
        .ExpectFormDialog(std::string(kSignInCaption), {{IDC_SIGNIN_START, {}, true}}, Answer::None,
                          true)
        .ExpectFormDialog(std::string(kSignInCaption), {}, Answer::Escape);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(LastBox(), (SignInBox{BST_CHECKED, "0", "0", BST_UNCHECKED, BST_CHECKED, 1}));
    EXPECT_EQ(Names{}, StartupShortcutNames()) << "Escape made the shortcut";
}

// OK writes the options into the shortcut's arguments; opened again the box
// reads them back from there, also once they were edited by hand; OK with
// the check box clear takes the shortcut away.
TEST_F(SignInOptions, TheOptionsGoIntoTheShortcutAndComeBackFromIt) {
    const std::string list = MakeList("lists", "work.qzr");
    Open(list);
    m_responder.ExpectFormDialog(std::string(kSignInCaption),
                                 {{IDC_SIGNIN_START, {}, true},
                                  {IDC_SIGNIN_DELAY, "30", {}},
                                  {IDC_SIGNIN_PAUSE, "1.5", {}},
                                  {IDC_SIGNIN_WAITREADY, {}, true}},
                                 Answer::Ok);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    ASSERT_EQ(Names{"work - Quenzar!.lnk"}, StartupShortcutNames());
    ShortcutFields fields = Shortcut("work - Quenzar!.lnk");
    EXPECT_EQ(fields.arguments,
              "/run /delay 30 /pause 1.5 /waitready /skiprunning /quit \"" + list + "\"");
    EXPECT_EQ(fields.target, AppPath());
    EXPECT_EQ(fields.showInFile, SW_SHOWMINNOACTIVE);
    EXPECT_TRUE(StateWhenOpened() & MF_CHECKED);

    const std::string shortcut = StartupFolderPath() + "\\work - Quenzar!.lnk";
    const std::string bytes = ReadExistingFile(shortcut);
    EXPECT_EQ(BoxAsShown(), (SignInBox{BST_CHECKED, "30", "1.5", BST_CHECKED, BST_CHECKED, 1}));
    EXPECT_EQ(ReadExistingFile(shortcut), bytes) << "Cancel changed the shortcut";

    // Edited by hand: another way of writing, a wait limit the box does not
    // show, the list in capitals.
    ASSERT_TRUE(
        MakeShortcut(shortcut, AppPath(),
                     "-Run -WAITREADY 12 -Pause 2 -quit \"" + m_dir.File("LISTS\\WORK.QZR") + "\"",
                     m_dir.File("lists"), SW_SHOWMINNOACTIVE));
    EXPECT_EQ(BoxAsShown(), (SignInBox{BST_CHECKED, "0", "2", BST_CHECKED, BST_UNCHECKED, 1}));
    m_responder.ExpectFormDialog(
        std::string(kSignInCaption),
        {{IDC_SIGNIN_SKIPRUNNING, {}, true}, {IDC_SIGNIN_DELAY, " 5 ", {}}}, Answer::Ok);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    ASSERT_EQ(Names{"work - Quenzar!.lnk"}, StartupShortcutNames());
    EXPECT_EQ(Shortcut("work - Quenzar!.lnk").arguments,
              "/run /delay 5 /pause 2 /waitready 12 /skiprunning /quit \"" + list + "\"");
    EXPECT_EQ(BoxAsShown(), (SignInBox{BST_CHECKED, "5", "2", BST_CHECKED, BST_CHECKED, 1}));

    m_responder.ExpectFormDialog(std::string(kSignInCaption), {{IDC_SIGNIN_START, {}, false}},
                                 Answer::Ok);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(Names{}, StartupShortcutNames());
    EXPECT_FALSE(StateWhenOpened() & MF_CHECKED);
    // The check item still makes the shortcut with the options of a new one.
    Choose(IDM_STARTATSIGNIN);
    EXPECT_EQ(Shortcut("work - Quenzar!.lnk").arguments, Arguments(list));
    EXPECT_EQ(m_dlg.m_bModified, 0);
}

// The box rewrites the list's shortcut in place, whichever copy made it, and
// takes away a second one, so the list starts once.
TEST_F(SignInOptions, OKLeavesOneShortcutOfTheList) {
    const std::string list = MakeList("lists", "work.qzr");
    const std::string startup = StartupFolderPath();
    ASSERT_TRUE(MakeShortcut(startup + "\\a morning.lnk", QuenzarPath(),
                             "/run /pause 3 \"" + list + "\"", m_dir.Path()));
    ASSERT_TRUE(MakeShortcut(startup + "\\b morning.lnk", AppPath(),
                             "/run /pause 3 \"" + list + "\"", m_dir.Path()));
    Open(list);
    m_responder.ExpectFormDialog(std::string(kSignInCaption), {{IDC_SIGNIN_PAUSE, "4", {}}},
                                 Answer::Ok);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(SignInBoxOf(m_responder.Seen().back()).start, BST_CHECKED);
    const Names names = StartupShortcutNames();
    ASSERT_EQ(names.size(), 1u);
    const ShortcutFields fields = Shortcut(names[0]);
    EXPECT_EQ(fields.target, AppPath());
    EXPECT_EQ(fields.arguments, "/run /pause 4 /quit \"" + list + "\"");
    EXPECT_EQ(ListDirectory(startup), names) << "a file was left beside the shortcut";
}

// A number the options cannot take is named with its label and the box
// stays open with what was typed; nothing is written until it can.
TEST_F(SignInOptions, ABadNumberIsNamedAndTheBoxStaysOpen) {
    const std::string list = MakeList("lists", "work.qzr");
    Open(list);
    const UINT kType = MB_OK | MB_ICONEXCLAMATION;
    m_responder
        .ExpectFormDialog(std::string(kSignInCaption),
                          {{IDC_SIGNIN_START, {}, true}, {IDC_SIGNIN_DELAY, "soon", {}}},
                          Answer::Ok, true)
        .ExpectMessageBox(
            "Wait after sign-in takes a number of seconds from 0 to 3600, not 'soon'.",
            std::string(kSignInCaption), kType, Answer::Ok)
        .ExpectFormDialog(std::string(kSignInCaption),
                          {{IDC_SIGNIN_DELAY, "", {}}, {IDC_SIGNIN_PAUSE, "3601", {}}}, Answer::Ok,
                          true)
        .ExpectMessageBox(
            "Pause between programs takes a number of seconds from 0 to 3600, not '3601'.",
            std::string(kSignInCaption), kType, Answer::Ok)
        .ExpectFormDialog(std::string(kSignInCaption), {}, Answer::Cancel);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(LastBox(), (SignInBox{BST_CHECKED, "", "3601", BST_UNCHECKED, BST_CHECKED, 1}));
    EXPECT_EQ(Names{}, StartupShortcutNames());

    // A number the options cannot take is no matter while they are greyed.
    m_responder.ExpectFormDialog(std::string(kSignInCaption),
                                 {{IDC_SIGNIN_START, {}, true},
                                  {IDC_SIGNIN_PAUSE, "later", {}},
                                  {IDC_SIGNIN_START, {}, false}},
                                 Answer::Ok);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(Names{}, StartupShortcutNames());
}

// A changed list is offered for saving before the box first makes its
// shortcut: Cancel there makes nothing.
TEST_F(SignInOptions, AChangedListIsOfferedForSavingBeforeTheShortcutIsMade) {
    const std::string list = MakeList("lists", "work.qzr");
    Open(list);
    m_dlg.ProgramList().AddString("c:\\windows\\regedit.exe");
    m_dlg.m_bModified = 1;
    m_responder
        .ExpectFormDialog(std::string(kSignInCaption), {{IDC_SIGNIN_START, {}, true}}, Answer::Ok)
        .ExpectMessageBox(kChanged, list, kPromptType, Answer::Cancel);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(Names{}, StartupShortcutNames());
    EXPECT_EQ(m_dlg.m_bModified, 1);

    m_responder
        .ExpectFormDialog(std::string(kSignInCaption), {{IDC_SIGNIN_START, {}, true}}, Answer::Ok)
        .ExpectMessageBox(kChanged, list, kPromptType, Answer::No);
    OpenBox();
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(Names{"work - Quenzar!.lnk"}, StartupShortcutNames());
}

// Every text of the box fits its control whole, in the face and size the
// system gives the box.
TEST_F(SignInOptions, EveryTextFitsItsControl) {
    HWND box = CreateDialogParamA(
        GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_SIGNINOPTIONS), m_dlg.m_hWnd,
        [](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR { return message == WM_INITDIALOG; }, 0);
    ASSERT_NE(box, nullptr);
    RECT client{};
    GetClientRect(box, &client);
    HDC dc = GetDC(box);
    HGDIOBJ oldFont =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(box, WM_GETFONT, 0, 0)));
    // A check box's text starts after its box and a gap; a button's inside its edges.
    RECT checkBox = {0, 0, 12, 0};
    MapDialogRect(box, &checkBox);
    int checked = 0;
    for (const SeenControl& control : InspectBox(box).controls) {
        if (control.className == "Edit") {
            continue;
        }
        SCOPED_TRACE(control.text);
        HWND window = GetDlgItem(box, control.id);
        RECT rc{};
        GetWindowRect(window, &rc);
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&rc), 2);
        EXPECT_GE(rc.left, 0);
        EXPECT_LE(rc.right, client.right);
        EXPECT_LE(rc.bottom, client.bottom);
        std::string text;
        for (char ch : control.text) {
            if (ch != '&') {
                text += ch;
            }
        }
        SIZE size{};
        GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
        int room = rc.right - rc.left;
        if (control.checked >= 0) {
            room -= checkBox.right;
        } else if (control.className == "Button") {
            room -= 2 * GetSystemMetrics(SM_CXEDGE) + 2;
        }
        EXPECT_LE(size.cx, room) << size.cx << " pixels wide";
        EXPECT_LE(size.cy, rc.bottom - rc.top);
        ++checked;
    }
    EXPECT_EQ(checked, 9);
    SelectObject(dc, oldFont);
    ReleaseDC(box, dc);
    DestroyWindow(box);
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
