// Ordering the launch list on the real dialog: the move commands, Alt+Up and
// Alt+Down as real key input, and entries dragged with the real mouse.
#include <gtest/gtest.h>

#include <string>

#include "resource.h"
#include "support/box_responder.h"
#include "support/dialog_state.h"
#include "support/key_input.h"
#include "support/test_paths.h"
#include "support/ui_app.h"
#include "ui/list_fixture.h"

using namespace testing_support;

namespace {

const Entries kThree = {"a.exe", "b.exe", "c.exe"};

using ListOrder = ListCommandTest;

// The move commands, as the keys and the context menu send them.
TEST_F(ListOrder, MoveCommandsMoveTheSelectedEntryOnePlaceAndStopAtTheEnds) {
    const std::string longEntry = "c:\\" + std::string(9990, 'x') + "\\工具 Жук.exe";
    struct Row {
        const char* name;
        Entries before;
        int selection;
        int command;
        Entries after;
        int selectionAfter;
        int modified;
    };
    const Row rows[] = {
        {"first down", kThree, 0, ID_MOVEDOWN, {"b.exe", "a.exe", "c.exe"}, 1, 1},
        {"middle down", kThree, 1, ID_MOVEDOWN, {"a.exe", "c.exe", "b.exe"}, 2, 1},
        {"last down: nothing", kThree, 2, ID_MOVEDOWN, kThree, 2, 0},
        {"first up: nothing", kThree, 0, ID_MOVEUP, kThree, 0, 0},
        {"middle up", kThree, 1, ID_MOVEUP, {"b.exe", "a.exe", "c.exe"}, 0, 1},
        {"last up", kThree, 2, ID_MOVEUP, {"a.exe", "c.exe", "b.exe"}, 1, 1},
        {"no selection down: nothing", kThree, -1, ID_MOVEDOWN, kThree, -1, 0},
        {"no selection up: nothing", kThree, -1, ID_MOVEUP, kThree, -1, 0},
        {"the only entry: nothing", {"a.exe"}, 0, ID_MOVEDOWN, {"a.exe"}, 0, 0},
        {"a long entry in any script moves whole",
         {"a.exe", longEntry},
         1,
         ID_MOVEUP,
         {longEntry, "a.exe"},
         0,
         1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Start(row.before, row.selection);
        m_responder.RunCommand(m_dlg.m_hWnd, row.command);
        EXPECT_EQ(DialogState(m_dlg), DialogState(row.after, "New.qzr", row.modified));
        EXPECT_EQ(List().GetCurSel(), row.selectionAfter);
    }
    EXPECT_TRUE(m_responder.Done());
}

// Alt+Down and Alt+Up as real keys, down to the end and up to the top,
// the selection following the entry; the change then makes Quit ask.
TEST_F(ListOrder, AltArrowsOnTheListMoveTheSelectedEntryAndMarkTheListChanged) {
    Start(kThree, 0);
    FocusOnList();
    struct Step {
        WORD key;
        Entries after;
        int selection;
    };
    const Step steps[] = {
        {VK_DOWN, {"b.exe", "a.exe", "c.exe"}, 1}, {VK_DOWN, {"b.exe", "c.exe", "a.exe"}, 2},
        {VK_DOWN, {"b.exe", "c.exe", "a.exe"}, 2}, {VK_UP, {"b.exe", "a.exe", "c.exe"}, 1},
        {VK_UP, {"a.exe", "b.exe", "c.exe"}, 0},   {VK_UP, {"a.exe", "b.exe", "c.exe"}, 0},
    };
    int i = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(i++);
        PressKey(step.key, kAlt);
        EXPECT_EQ(ListOf(m_dlg), step.after);
        EXPECT_EQ(List().GetCurSel(), step.selection);
        EXPECT_EQ(::GetFocus(), List().m_hWnd);
    }
    // Back in the first order, but moved: the list counts as changed.
    EXPECT_EQ(m_dlg.m_bModified, 1);
    ResetQuitSeen();
    m_responder.ExpectMessageBox(kChanged, "New.qzr", kPromptType, Answer::Cancel);
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(m_responder.Done());
    EXPECT_FALSE(QuitSeenSoFar().quitSeen);
}

// The keys belong to the list: with the focus elsewhere they move nothing.
TEST_F(ListOrder, AltArrowsWithTheFocusOffTheListMoveNothing) {
    Start(kThree, 1);
    ASSERT_TRUE(BringToFront(m_dlg.m_hWnd));
    FocusOn(::GetDlgItem(m_dlg.m_hWnd, IDC_QUITAFTERRUN));
    PressKey(VK_DOWN, kAlt);
    PressKey(VK_UP, kAlt);
    EXPECT_EQ(DialogState(m_dlg), DialogState(kThree, "New.qzr", 0));
    EXPECT_TRUE(m_responder.Done());
}

// An entry dragged with the real mouse goes in before the entry it is
// dropped on, or at the end when dropped below the last one; a drop where
// it began or outside the list changes nothing.
TEST_F(ListOrder, DraggedEntryGoesWhereItIsDropped) {
    const Entries four = {"a.exe", "b.exe", "c.exe", "d.exe"};
    struct Row {
        const char* name;
        int from;
        int onto; // the entry dropped on; -1 below the last, -2 on the Run button
        Entries after;
        int selection;
        int modified;
    };
    const Row rows[] = {
        {"first onto the third: before it", 0, 2, {"b.exe", "a.exe", "c.exe", "d.exe"}, 1, 1},
        {"last onto the first: at the top", 3, 0, {"d.exe", "a.exe", "b.exe", "c.exe"}, 0, 1},
        {"second below the last: at the end", 1, -1, {"a.exe", "c.exe", "d.exe", "b.exe"}, 3, 1},
        {"onto itself: nothing", 2, 2, four, 2, 0},
        {"outside the list: nothing", 0, -2, four, 0, 0},
    };
    // Loaded from a file, as a user's list is: loading must leave the drag
    // list in place.
    const std::string listFile = m_dir.File("four.qzr");
    WriteTestFile(listFile, "a.exe\nb.exe\nc.exe\nd.exe\n");
    ASSERT_TRUE(BringToFront(m_dlg.m_hWnd));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(m_dlg.LoadList(listFile.c_str()));
        POINT to;
        if (row.onto >= 0) {
            to = EntryPoint(row.onto);
        } else if (row.onto == -1) {
            RECT rcClient;
            ::GetClientRect(List().m_hWnd, &rcClient);
            to = {rcClient.right / 2, rcClient.bottom - 4};
            ::ClientToScreen(List().m_hWnd, &to);
            RECT rcLast;
            List().GetItemRect(3, &rcLast);
            ASSERT_GT(rcClient.bottom - 4, rcLast.bottom) << "no room below the last entry";
        } else {
            RECT rcRun;
            ::GetWindowRect(::GetDlgItem(m_dlg.m_hWnd, IDOK), &rcRun);
            to = {(rcRun.left + rcRun.right) / 2, (rcRun.top + rcRun.bottom) / 2};
        }
        DragMouse(EntryPoint(row.from), to);
        EXPECT_EQ(DialogState(m_dlg), DialogState(row.after, listFile, row.modified));
        EXPECT_EQ(List().GetCurSel(), row.selection);
    }
    EXPECT_TRUE(m_responder.Done());
}

} // namespace
