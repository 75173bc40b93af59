// One entry in place on the real dialog: the real "Edit entry" box that F2
// opens, the list's real context menu, and a shortcut added through the
// real Add dialog.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/document_types.h"
#include "support/key_input.h"
#include "support/popup_menu.h"
#include "support/test_paths.h"
#include "support/ui_app.h"
#include "ui/list_fixture.h"

using namespace testing_support;

namespace {

const char kEditCaption[] = "Edit entry";
const char kEmpty[] = "An entry cannot be empty.";
const Entries kThree = {"a.exe", "b.exe", "c.exe"};

class EntryCommands : public ListCommandTest {
protected:
    // The text the last box seen showed in its field.
    std::string LastFieldText() const {
        return m_responder.Seen().empty() ? std::string() : m_responder.Seen().back().fieldText;
    }
};

// Edit entry

// F2 as a real key opens the box on the selected entry; an entry with
// arguments typed there goes in as typed, capitals and all.
TEST_F(EntryCommands, F2EditsTheSelectedEntryInPlaceAsTyped) {
    Start(kThree, 1);
    FocusOnList();
    const std::string typed = "C:\\Tools\\X.exe --profile Work";
    m_responder.ExpectEditDialog(std::string(kEditCaption), typed, Answer::Ok);
    PressKey(VK_F2);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(LastFieldText(), "b.exe");
    EXPECT_EQ(DialogState(m_dlg), DialogState({"a.exe", typed, "c.exe"}, "New.qzr", 1));
    EXPECT_EQ(List().GetCurSel(), 1);
    PumpMessages();
    EXPECT_EQ(::GetFocus(), List().m_hWnd);
}

TEST_F(EntryCommands, EditBoxShowsTheWholeEntryAndPutsBackWhatIsTypedWhole) {
    const std::string tenThousand = "c:\\" + std::string(9991, 'l') + "\\x.exe";
    const std::string otherTenThousand = "d:\\" + std::string(9990, 'M') + "\\y.exe -a";
    const std::string scripts = "c:\\程序\\Запуск.exe --профиль 工作";
    ASSERT_EQ(tenThousand.size(), 10000u);
    struct Row {
        const char* name;
        std::string entry;
        std::optional<std::string> typed; // nullopt: left as shown
        Answer answer;
        std::string after;
        int modified;
    };
    const Row rows[] = {
        {"unchanged OK: nothing", "b.exe", std::nullopt, Answer::Ok, "b.exe", 0},
        {"the same text typed again: nothing", "b.exe", "b.exe", Answer::Ok, "b.exe", 0},
        {"Cancel: nothing", "b.exe", "other.exe", Answer::Cancel, "b.exe", 0},
        {"Escape: nothing", "b.exe", "other.exe", Answer::Escape, "b.exe", 0},
        {"10,000 characters shown and taken whole", tenThousand, otherTenThousand, Answer::Ok,
         otherTenThousand, 1},
        {"Chinese and Cyrillic shown and taken whole", scripts, scripts + " 二", Answer::Ok,
         scripts + " 二", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start({"a.exe", row.entry, "c.exe"}, 1);
        m_responder.ExpectEditDialog(std::string(kEditCaption), row.typed, row.answer);
        m_responder.RunCommand(m_dlg.m_hWnd, ID_EDITENTRY);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(LastFieldText(), row.entry);
        EXPECT_EQ(DialogState(m_dlg),
                  DialogState({"a.exe", row.after, "c.exe"}, "New.qzr", row.modified));
        EXPECT_EQ(List().GetCurSel(), 1);
    }
}

// A text that cannot be an entry is refused at OK with a box saying why,
// and the Edit entry box stays with the text: an empty one (blanks alone
// count as empty) and one with a line break (from a paste), which the list
// file would split into two entries.
TEST_F(EntryCommands, TextThatCannotBeAnEntryIsRefusedAndTheBoxStaysOpen) {
    const char kLineBreak[] =
        "An entry cannot hold a line break: the list file keeps one entry on each line.";
    struct Row {
        const char* typed;
        const char* message;
    };
    const Row rows[] = {
        {"", kEmpty},
        {"   ", kEmpty},
        {"a.exe\r\nb.exe", kLineBreak},
        {"a.exe\nb.exe", kLineBreak},
        {"a.exe\rb.exe", kLineBreak},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.typed + "\"");
        Start(kThree, 2);
        m_responder
            .ExpectEditDialog(std::string(kEditCaption), std::string(row.typed), Answer::Ok, true)
            .ExpectMessageBox(row.message, std::string(kEditCaption), MB_OK | MB_ICONEXCLAMATION,
                              Answer::Ok)
            .ExpectEditDialog(std::string(kEditCaption), std::nullopt, Answer::Cancel);
        m_responder.RunCommand(m_dlg.m_hWnd, ID_EDITENTRY);
        ASSERT_TRUE(m_responder.Done());
        EXPECT_EQ(LastFieldText(), row.typed) << "the box kept what was typed";
        EXPECT_EQ(DialogState(m_dlg), DialogState(kThree, "New.qzr", 0));
    }
}

// F2 without a selection, or with the focus off the list, opens nothing.
TEST_F(EntryCommands, F2WithoutASelectionOrOffTheListOpensNothing) {
    Start(kThree, -1);
    FocusOnList();
    PressKey(VK_F2);
    List().SetCurSel(0);
    FocusOn(::GetDlgItem(m_dlg.m_hWnd, IDC_ADD));
    PressKey(VK_F2);
    EXPECT_TRUE(m_responder.Seen().empty());
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(DialogState(m_dlg), DialogState(kThree, "New.qzr", 0));
}

// The context menu

// The items as the menu shows them, greyed where they cannot apply.
std::vector<MenuItemSeen> MenuItems(bool up, bool down, bool entry) {
    return {{"Move &up\tAlt+Up", ID_MOVEUP, !up},
            {"Move &down\tAlt+Down", ID_MOVEDOWN, !down},
            {"&Edit...\tF2", ID_EDITENTRY, !entry},
            {"Turn o&ff\tSpace", ID_TURNOFFORON, !entry},
            {"Dele&te", IDC_DELETE, !entry}};
}

TEST_F(EntryCommands, ContextMenuGreysWhatCannotApplyToTheSelection) {
    struct Row {
        const char* name;
        Entries entries;
        int selection;
        std::vector<MenuItemSeen> items;
    };
    const Row rows[] = {
        {"no selection", kThree, -1, MenuItems(false, false, false)},
        {"first entry", kThree, 0, MenuItems(false, true, true)},
        {"middle entry", kThree, 1, MenuItems(true, true, true)},
        {"last entry", kThree, 2, MenuItems(true, false, true)},
        {"the only entry", {"a.exe"}, 0, MenuItems(false, false, true)},
        {"an empty list", {}, -1, MenuItems(false, false, false)},
    };
    FocusOnList();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(row.entries, row.selection);
        PopupMenuAnswer menu(VK_ESCAPE);
        PressKey(VK_F10, kShift);
        EXPECT_EQ(menu.Items(), row.items);
        EXPECT_EQ(DialogState(m_dlg), DialogState(row.entries, "New.qzr", 0));
    }
    EXPECT_TRUE(m_responder.Done());
}

// The menu comes from the context-menu key and Shift+F10 on the list, and
// from a right click, which selects the entry under the pointer first.
TEST_F(EntryCommands, ContextMenuOpensFromItsKeysAndARightClickThatSelects) {
    Start(kThree, 0);
    FocusOnList();
    {
        PopupMenuAnswer menu(VK_ESCAPE);
        PressKey(VK_APPS);
        EXPECT_EQ(menu.Items(), MenuItems(false, true, true)) << "context-menu key";
    }
    {
        PopupMenuAnswer menu(VK_ESCAPE);
        RightClickAt(EntryPoint(2));
        EXPECT_EQ(menu.Items(), MenuItems(true, false, true)) << "right click on the last";
    }
    EXPECT_EQ(List().GetCurSel(), 2);
    EXPECT_EQ(DialogState(m_dlg), DialogState(kThree, "New.qzr", 0));
    EXPECT_TRUE(m_responder.Done());
}

// Each item, chosen by its letter, does what its key or button does.
TEST_F(EntryCommands, EachMenuItemDoesWhatItsKeyDoes) {
    struct Row {
        const char* name;
        WORD letter;
        Entries after;
        int selection;
        bool editBox;
    };
    const Row rows[] = {
        {"Move up", 'U', {"b.exe", "a.exe", "c.exe"}, 0, false},
        {"Move down", 'D', {"a.exe", "c.exe", "b.exe"}, 2, false},
        {"Edit...", 'E', {"a.exe", "typed.exe", "c.exe"}, 1, true},
        {"Turn off", 'F', {"a.exe", ";b.exe", "c.exe"}, 1, false},
        {"Delete", 'T', {"a.exe", "c.exe"}, -1, false},
    };
    FocusOnList();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(kThree, 1);
        if (row.editBox) {
            m_responder.ExpectEditDialog(std::string(kEditCaption), std::string("typed.exe"),
                                         Answer::Ok);
        }
        PopupMenuAnswer menu(row.letter);
        PressKey(VK_F10, kShift);
        EXPECT_EQ(menu.Items().size(), 5u);
        PumpMessages();
        EXPECT_TRUE(m_responder.Done());
        EXPECT_EQ(DialogState(m_dlg), DialogState(row.after, "New.qzr", 1));
        if (row.selection >= 0) {
            EXPECT_EQ(List().GetCurSel(), row.selection);
        }
    }
}

// Delete from the menu is the Delete command itself: on a changed list it
// asks the save prompt first, and Cancel there deletes nothing.
TEST_F(EntryCommands, MenuDeleteAsksTheSavePromptAsTheButtonDoes) {
    SetList(m_dlg, kThree, 1);
    List().SetCurSel(0);
    FocusOnList();
    m_responder.ExpectMessageBox(kChanged, "New.qzr", kPromptType, Answer::Cancel);
    PopupMenuAnswer menu('T');
    PressKey(VK_F10, kShift);
    EXPECT_EQ(menu.Items().size(), 5u);
    PumpMessages();
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(DialogState(m_dlg), DialogState(kThree, "New.qzr", 1));
}

// Add and shortcuts

// Add asks its dialog not to follow shortcuts (Windows' own dialog hands
// back the target otherwise) and offers shortcuts among the programs; Open
// does neither.
TEST_F(EntryCommands, AddAsksItsDialogForShortcutsThemselves) {
    FileDialogSpy spy;
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, std::nullopt);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, std::nullopt);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_OPEN);
    ASSERT_TRUE(m_responder.Done());
    ASSERT_EQ(spy.Requests().size(), 2u);
    const FileDialogRequest& add = spy.Requests()[0];
    EXPECT_NE(add.flags & OFN_NODEREFERENCELINKS, 0u);
    EXPECT_EQ(add.filter, (std::vector<std::string>{"Programs", "*.exe;*.com;*.pif;*.bat;*.lnk",
                                                    "All Files (*.*)", "*.*"}));
    EXPECT_EQ(spy.Requests()[1].flags & OFN_NODEREFERENCELINKS, 0u) << "Open";
}

// A shortcut picked in the real Add dialog goes into the list as the
// shortcut's own path.
TEST_F(EntryCommands, ShortcutPickedAmongTheProgramsGoesInAsTheShortcut) {
    const std::string folder = m_dir.File("Links");
    ASSERT_TRUE(::CreateDirectoryA(folder.c_str(), nullptr));
    const std::string target = ProgramFile("recorder.exe");
    ASSERT_TRUE(MakeShortcut(folder + "\\Work Tool.lnk", target, "--profile work", folder));
    CString lowered((folder + "\\Work Tool.lnk").c_str());
    lowered.MakeLowerAscii();
    // The dialog's list shows a shortcut without its extension.
    m_responder.ExpectFilePick(BoxKind::OpenDialog, folder, "Work Tool");
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
    ASSERT_TRUE(m_responder.Done());
    EXPECT_EQ(DialogState(m_dlg), DialogState({lowered.str()}, "New.qzr", 1));
}

} // namespace
