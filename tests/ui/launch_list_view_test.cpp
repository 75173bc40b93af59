// The launch list and the list box that shows it, changed together: after
// every change, and after every change the box has no room for, the box
// shows exactly what the list holds, each entry as its list-file line (";"
// before one turned off), and nothing is lost.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dialog/launch_list_view.h"
#include "support/launch_entries.h"
#include "support/window_text.h"
#include "framework/cexception.h"
#include "ui/dialog_fixture.h"

using namespace testing_support;

namespace {

using Texts = std::vector<std::string>;

// What a list box has room for: the most entries it holds (-1: any number),
// and whether it reserves room for a fill.
struct Room {
    // A limit of 0 or more is compared with the count before each insertion, so a box given 3
    // refuses the fourth string; a negative one skips that check.
    int nMostEntries = -1;
    bool bStorage = true;
    // The procedure LimitedRoom stands in front of. It has to survive when the limits are reset,
    // because LimitedRoom hands its messages on through it.
    WNDPROC pfnNext = nullptr;
};

// A window procedure gets no pointer of its own, so the window carries the address of its Room
// under this name.
const char kRoomProperty[] = "QuenzarTestRoom";

// In front of the list box's own procedure: refuses what there is no room
// for. (Under Wine the box is an 8-bit window from then on, whose UTF-16
// reading of long entries overruns: the entries here are short.)
LRESULT CALLBACK LimitedRoom(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    Room* pRoom = static_cast<Room*>(::GetPropA(list, kRoomProperty));
    // Only the reservation fails here. Insertions are still let through, so a fill that ignored
    // this answer would succeed.
    if (message == LB_INITSTORAGE && !pRoom->bStorage) {
        return LB_ERRSPACE;
    }
    // The count is asked of the next procedure at the moment of the insertion, so a deletion makes
    // room again: with a limit of 3, a box of three refuses, but after one deletion 2 >= 3 is
    // false and the string goes in.
    if ((message == LB_INSERTSTRING || message == LB_ADDSTRING) && pRoom->nMostEntries >= 0 &&
        ::CallWindowProcA(pRoom->pfnNext, list, LB_GETCOUNT, 0, 0) >= pRoom->nMostEntries) {
        return LB_ERRSPACE;
    }
    return ::CallWindowProcA(pRoom->pfnNext, list, message, wParam, lParam);
}

class LaunchListViewTest : public DialogCommandTest {
protected:
    LaunchListViewTest() {
        // Without LBS_SORT the box keeps its strings where they are put, so its order can be
        // compared with the list's.
        m_hList = ::CreateWindowA("LISTBOX", "", WS_CHILD | WS_VSCROLL | LBS_NOTIFY, 0, 0, 100, 100,
                                  m_dlg.m_hWnd, nullptr, nullptr, nullptr);
        ::SetPropA(m_hList, kRoomProperty, &m_room);
        // The property is set before this, since LimitedRoom reads it from its first message on.
        m_room.pfnNext = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrA(m_hList, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&LimitedRoom)));
        // Attached last, so that what the view sends the box already meets the limits.
        m_view.Attach(m_hList);
    }
    ~LaunchListViewTest() override {
        ::RemovePropA(m_hList, kRoomProperty);
        ::DestroyWindow(m_hList);
    }

    // A failed ASSERT leaves only this helper, not the test that called it.
    void Show(const Texts& lines) { ASSERT_TRUE(m_view.Load(EntriesOfLines(lines))); }

    // The list's entries as lines, checked against what the box shows.
    Texts Held() const {
        Texts held = LinesOf(m_view.List());
        // An ASSERT cannot be used in a function that returns a value, so a mismatch is reported
        // and the entries are still returned.
        EXPECT_EQ(ListBoxEntries(m_hList), held) << "the box does not show the list";
        return held;
    }

    // LB_GETCURSEL answers LB_ERR, which is -1, when nothing is selected; the rows use -1 in that
    // sense.
    int Selection() const { return static_cast<int>(::SendMessageA(m_hList, LB_GETCURSEL, 0, 0)); }

    HWND m_hList = nullptr;
    // The window property points at this very object, so a test changes the limits by writing to
    // it in place.
    Room m_room;
    CLaunchListView m_view;
};

const Texts kABC = {"a", "b", "c"};

TEST_F(LaunchListViewTest, EveryChangeIsShownAndOneWithoutRoomChangesNothing) {
    // Done is an answer of true, Refused one of false, and OutOfMemory a CMemoryException that
    // came out of the change.
    enum class Ends { Done, Refused, OutOfMemory };
    struct Row {
        const char* name;
        // {} sets no limit, {3} is already full with the three starting entries, and {4} has one
        // place to spare.
        Room room;
        std::function<bool(CLaunchListView&)> change; // its answer, where it gives one
        Ends ends;
        Texts after;
        int selection; // where it selects; -2: not looked at
    };
    const Row rows[] = {
        {"insert in the middle",
         {},
         [](CLaunchListView& v) { return v.Insert(1, "x") == 1; },
         Ends::Done,
         {"a", "x", "b", "c"},
         -2},
        {"insert at the end",
         {},
         [](CLaunchListView& v) { return v.Insert(-1, "x") == 3; },
         Ends::Done,
         {"a", "b", "c", "x"},
         -2},
        {"insert without room",
         {3},
         [](CLaunchListView& v) { return v.Insert(0, "x") >= 0; },
         Ends::OutOfMemory,
         kABC,
         -2},
        {"remove one",
         {},
         [](CLaunchListView& v) {
             v.Remove(1);
             return true;
         },
         Ends::Done,
         {"a", "c"},
         -2},
        {"remove past the end",
         {},
         [](CLaunchListView& v) {
             // The last index is 2, so 3 is the first one past the end. The call gives no answer,
             // so Done only says that nothing was thrown; the entries show that nothing was
             // removed.
             v.Remove(3);
             return true;
         },
         Ends::Done,
         kABC,
         -2},
        {"move down",
         {},
         [](CLaunchListView& v) { return v.Move(0, 2); },
         Ends::Done,
         {"b", "c", "a"},
         2},
        {"move up",
         {},
         [](CLaunchListView& v) { return v.Move(2, 1); },
         Ends::Done,
         {"a", "c", "b"},
         1},
        {"move onto itself",
         {},
         [](CLaunchListView& v) { return v.Move(1, 1); },
         Ends::Refused,
         kABC,
         1},
        {"move past the end",
         {},
         [](CLaunchListView& v) { return v.Move(1, 3); },
         Ends::Refused,
         kABC,
         -1},
        {"move without room",
         {3},
         [](CLaunchListView& v) { return v.Move(0, 2); },
         Ends::OutOfMemory,
         kABC,
         -2},
        {"replace",
         {},
         [](CLaunchListView& v) {
             v.Replace(1, "x y");
             return true;
         },
         Ends::Done,
         {"a", "x y", "c"},
         1},
        {"replace without room",
         {3},
         [](CLaunchListView& v) {
             // Deleting "b" first would leave two strings, and the new one would fit under the
             // limit of 3. The row therefore expects the new string to be asked for while the old
             // one is still in the box.
             v.Replace(1, "x");
             return true;
         },
         Ends::OutOfMemory,
         kABC,
         -2},
        {"turn off",
         {},
         [](CLaunchListView& v) {
             v.SetTurnedOff(1, TRUE);
             return true;
         },
         Ends::Done,
         {"a", ";b", "c"},
         1},
        {"turn off and on again",
         {},
         [](CLaunchListView& v) {
             v.SetTurnedOff(2, TRUE);
             v.SetTurnedOff(2, FALSE);
             return true;
         },
         Ends::Done,
         kABC,
         2},
        {"turn off past the end",
         {},
         [](CLaunchListView& v) {
             v.SetTurnedOff(3, TRUE);
             return true;
         },
         Ends::Done,
         kABC,
         -1},
        {"turn off without room",
         {3},
         [](CLaunchListView& v) {
             // The line changes from "a" to ";a", so turning an entry off needs room for a new
             // string just as replacing its text does.
             v.SetTurnedOff(0, TRUE);
             return true;
         },
         Ends::OutOfMemory,
         kABC,
         -2},
        {"move an entry turned off",
         {},
         [](CLaunchListView& v) {
             // The state belongs to the entry and not to the place: "a" is turned off at 0 and
             // arrives at 2 as ";a".
             v.SetTurnedOff(0, TRUE);
             return v.Move(0, 2);
         },
         Ends::Done,
         {"b", "c", ";a"},
         2},
        {"replace the text of an entry turned off",
         {},
         [](CLaunchListView& v) {
             // Replace is given only the text, and the entry must stay turned off.
             v.SetTurnedOff(1, TRUE);
             v.Replace(1, "x y");
             return true;
         },
         Ends::Done,
         {"a", ";x y", "c"},
         1},
        {"clear",
         {},
         [](CLaunchListView& v) {
             v.Clear();
             return true;
         },
         Ends::Done,
         {},
         -1},
        {"load",
         {},
         [](CLaunchListView& v) {
             // The empty line counts as an entry of its own, and ";y" loads as "y" turned off.
             return v.Load(EntriesOfLines({"x", "", ";y", "z"}));
         },
         Ends::Done,
         {"x", "", ";y", "z"},
         -1},
        {"load with no room reserved",
         {-1, false},
         [](CLaunchListView& v) {
             return v.Load(EntriesOfLines({"x", "y"}));
         },
         Ends::Refused,
         kABC,
         -2},
        // The box takes four of them, then the list as it was again.
        {"load of more than the box holds",
         {4},
         [](CLaunchListView& v) {
             // The fifth insertion finds 4 >= 4 and is refused. The three old strings fit under
             // the same limit only once the new ones are out of the box again.
             return v.Load(EntriesOfLines({"v", "w", "x", "y", "z"}));
         },
         Ends::Refused,
         kABC,
         -2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Lifts the limits of the row before, so that the starting list loads. pfnNext is carried
        // over, as LimitedRoom would otherwise call a null procedure.
        m_room = Room{-1, true, m_room.pfnNext};
        Show(kABC);
        ::SendMessageA(m_hList, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        // Limited only now: with the reservation refused earlier, loading the starting list would
        // itself fail. The fields are set one by one to leave pfnNext alone.
        m_room.nMostEntries = row.room.nMostEntries;
        m_room.bStorage = row.room.bStorage;
        Ends ends = Ends::Done;
        try {
            ends = row.change(m_view) ? Ends::Done : Ends::Refused;
        } catch (const CMemoryException&) {
            ends = Ends::OutOfMemory;
        }
        // Compared as numbers so that a failure prints readable values, which a scoped enum does
        // not give by itself.
        EXPECT_EQ(static_cast<int>(ends), static_cast<int>(row.ends));
        // Checked after a refusal or an exception too, when both the list and the box must still
        // hold a, b, c.
        EXPECT_EQ(Held(), row.after);
        if (row.selection != -2) {
            EXPECT_EQ(Selection(), row.selection);
        }
    }
}

} // namespace
