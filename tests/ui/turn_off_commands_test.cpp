// Entries turned off on the real dialog: Space on the list and the context
// menu's one item turn the selected entry off and on again; the list box
// holds a turned-off entry as the list file does, after a ";". Lists are
// written here as the list box holds them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/drop_files.h"
#include "support/key_input.h"
#include "support/popup_menu.h"
#include "support/test_paths.h"
#include "ui/list_fixture.h"

using namespace testing_support;

namespace {

const char kEditCaption[] = "Edit entry";
const char kTurnOff[] = "Turn o&ff\tSpace";
const char kTurnOn[] = "Turn o&n\tSpace";
const Entries kThree = {"a.exe", "b.exe", "c.exe"};

using TurnOffCommands = ListCommandTest;

// The menu's item as it shows for an entry that is on (or none) and for one
// turned off, grey or not.
MenuItemSeen TurnOffItem(bool bTurnedOff, bool bGrayed) {
    return {bTurnedOff ? kTurnOn : kTurnOff, ID_TURNOFFORON, bGrayed};
}

// Space on the list turns the selected entry off, and on again; each press
// marks the list changed and the entry stays selected. Without a selection
// it does nothing.
TEST_F(TurnOffCommands, SpaceTurnsTheSelectedEntryOffAndOnAgain) {
    Start(kThree, 1);
    FocusOnList();
    PressKey(VK_SPACE);
    EXPECT_EQ(DialogState(m_dlg), DialogState({"a.exe", ";b.exe", "c.exe"}, "New.qzr", 1));
    EXPECT_TRUE(m_dlg.LaunchList().GetEntry(1).bTurnedOff);
    EXPECT_EQ(m_dlg.LaunchList().GetText(1), "b.exe");
    EXPECT_EQ(List().GetCurSel(), 1);

    m_dlg.m_bModified = 0;
    PressKey(VK_SPACE);
    EXPECT_EQ(DialogState(m_dlg), DialogState(kThree, "New.qzr", 1));
    EXPECT_EQ(List().GetCurSel(), 1);

    Start(kThree, -1);
    PressKey(VK_SPACE);
    EXPECT_EQ(DialogState(m_dlg), DialogState(kThree, "New.qzr", 0));
    EXPECT_TRUE(m_responder.Done());
}

// The menu's one item reads what it will do to the selected entry, is grey
// without one, and chosen by its letter does it.
TEST_F(TurnOffCommands, TheMenuItemFollowsTheSelectedEntry) {
    struct Row {
        const char* name;
        Entries entries;
        int selection;
        MenuItemSeen item;
        WORD letter; // VK_ESCAPE: closes the menu
        Entries after;
    };
    const Row rows[] = {
        {"an entry that is on",
         kThree,
         0,
         TurnOffItem(false, false),
         'F',
         {";a.exe", "b.exe", "c.exe"}},
        {"an entry turned off",
         {"a.exe", ";b.exe"},
         1,
         TurnOffItem(true, false),
         'N',
         {"a.exe", "b.exe"}},
        {"no selection", kThree, -1, TurnOffItem(false, true), VK_ESCAPE, kThree},
        {"an empty list", {}, -1, TurnOffItem(false, true), VK_ESCAPE, {}},
    };
    FocusOnList();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(row.entries, row.selection);
        PopupMenuAnswer menu(row.letter);
        PressKey(VK_F10, kShift);
        const std::vector<MenuItemSeen>& items = menu.Items();
        ASSERT_EQ(items.size(), 5u);
        EXPECT_EQ(items[3], row.item) << "the item after Edit...";
        PumpMessages();
        EXPECT_EQ(DialogState(m_dlg),
                  DialogState(row.after, "New.qzr", row.letter == VK_ESCAPE ? 0 : 1));
    }
    EXPECT_TRUE(m_responder.Done());
}

// F2 shows a turned-off entry's text without its ";" and puts the typed text
// back with the entry still off; a typed ";" is the text's own then. An
// entry that is on cannot take a text that begins with ";", which its line
// would read back as turned off: the box says so and stays open.
TEST_F(TurnOffCommands, F2EditsTheTextAndKeepsTheState) {
    const char kMark[] = "An entry that is on cannot begin with ';': the list file reads such a "
                         "line as an entry turned off. Turn the entry off with Space instead.";
    struct Row {
        const char* name;
        std::string entry; // as the list box holds it
        std::string shown;
        std::string typed;
        bool refused;
        std::string after;
    };
    const Row rows[] = {
        {"turned off, edited", ";b.exe", "b.exe", "x.exe --y", false, ";x.exe --y"},
        {"turned off, a text of ';'", ";b.exe", "b.exe", ";x.exe", false, ";;x.exe"},
        {"turned off, a ';' of its own", ";;b.exe", ";b.exe", ";b.exe --y", false, ";;b.exe --y"},
        {"on, a text of ';'", "b.exe", "b.exe", ";x.exe", true, "b.exe"},
        {"on, a ';' inside", "b.exe", "b.exe", "x.exe;y", false, "x.exe;y"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start({"a.exe", row.entry}, 1);
        m_responder.ExpectEditDialog(std::string(kEditCaption), row.typed, Answer::Ok, row.refused);
        if (row.refused) {
            m_responder
                .ExpectMessageBox(kMark, std::string(kEditCaption), MB_OK | MB_ICONEXCLAMATION,
                                  Answer::Ok)
                .ExpectEditDialog(std::string(kEditCaption), std::nullopt, Answer::Cancel);
        }
        const size_t nSeen = m_responder.Seen().size();
        m_responder.RunCommand(m_dlg.m_hWnd, ID_EDITENTRY);
        ASSERT_TRUE(m_responder.Done());
        ASSERT_GT(m_responder.Seen().size(), nSeen);
        EXPECT_EQ(m_responder.Seen()[nSeen].fieldText, row.shown);
        EXPECT_EQ(DialogState(m_dlg),
                  DialogState({"a.exe", row.after}, "New.qzr", row.refused ? 0 : 1));
    }
}

// An entry whose own text begins with ";" (the line ";;x" of a list file)
// cannot be turned on: its line would read back as turned off. A box says
// how to mend it, and nothing changes.
TEST_F(TurnOffCommands, AnEntryWhoseTextBeginsWithTheMarkStaysOff) {
    const char kCannot[] =
        "This entry begins with ';', so the list file would read it as turned off again. Edit it "
        "(F2) so that it does not begin with ';', then turn it on.";
    Start({";;x.exe", "b.exe"}, 0);
    FocusOnList();
    m_responder.ExpectMessageBox(kCannot, std::string("Quenzar!"), MB_OK | MB_ICONEXCLAMATION,
                                 Answer::Ok);
    PressKey(VK_SPACE);
    EXPECT_TRUE(m_responder.Done());
    EXPECT_EQ(DialogState(m_dlg), DialogState({";;x.exe", "b.exe"}, "New.qzr", 0));
}

// Add and a drop put in entries that are on, before a selected entry that
// is turned off, which stays off.
TEST_F(TurnOffCommands, AddAndADropPutInEntriesThatAreOn) {
    Start({"a.exe", ";b.exe"}, 1);
    const std::string picked = m_dir.File("picked.exe");
    m_responder.ExpectFileDialog(BoxKind::OpenDialog, std::nullopt, picked);
    m_responder.RunCommand(m_dlg.m_hWnd, IDC_ADD);
    ASSERT_TRUE(m_responder.Done());
    CString lowered(picked.c_str());
    lowered.MakeLowerAscii();
    EXPECT_EQ(DialogState(m_dlg), DialogState({"a.exe", lowered.str(), ";b.exe"}, "New.qzr", 1));

    Start({";a.exe"}, 0);
    DropFiles(m_dlg.m_hWnd, {"C:\\ONE.EXE", "C:\\TWO.EXE"});
    EXPECT_EQ(ListOf(m_dlg), (Entries{"c:\\one.exe", "c:\\two.exe", ";a.exe"}));
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(m_dlg.LaunchList().GetEntry(i).bTurnedOff);
    }
}

} // namespace
