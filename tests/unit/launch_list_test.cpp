// The launch list itself: every change the commands make, at every place
// that matters, and the places it does not have, which change nothing. An
// entry is written as its list-file line: ";" before one turned off.
#include "listfile/launch_list.h"
#include "support/launch_entries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

using testing_support::EntriesOfLines;
using testing_support::LinesOf;

CLaunchList ListOf(const Texts& lines) {
    return testing_support::LaunchListOf(lines);
}

// The entries' lines, each text read both ways.
Texts TextsOf(const CLaunchList& list) {
    for (int i = 0; i < list.GetCount(); ++i) {
        EXPECT_EQ(list.GetEntry(i).strText, list.GetText(i));
    }
    return LinesOf(list);
}

const Texts kABC = {"a", "b", "c"};

TEST(LaunchList, EachChangeAtEachPlace) {
    struct Row {
        const char* name;
        Texts before;
        std::function<int(CLaunchList&)> change;
        int answer;
        Texts after;
    };
    const Row rows[] = {
        // Insert answers the new entry's index.
        {"insert at the top",
         kABC,
         [](CLaunchList& l) { return l.Insert(0, "x"); },
         0,
         {"x", "a", "b", "c"}},
        {"insert in the middle",
         kABC,
         [](CLaunchList& l) { return l.Insert(1, "x"); },
         1,
         {"a", "x", "b", "c"}},
        {"insert at the count: the end",
         kABC,
         [](CLaunchList& l) { return l.Insert(3, "x"); },
         3,
         {"a", "b", "c", "x"}},
        {"insert at -1: the end",
         kABC,
         [](CLaunchList& l) { return l.Insert(-1, "x"); },
         3,
         {"a", "b", "c", "x"}},
        {"insert into an empty list", {}, [](CLaunchList& l) { return l.Insert(-1, ""); }, 0, {""}},
        {"insert past the end: nothing", kABC, [](CLaunchList& l) { return l.Insert(4, "x"); }, -1,
         kABC},
        {"insert before the top: nothing", kABC, [](CLaunchList& l) { return l.Insert(-2, "x"); },
         -1, kABC},
        {"insert a text already there",
         kABC,
         [](CLaunchList& l) { return l.Insert(0, "c"); },
         0,
         {"c", "a", "b", "c"}},
        // Remove, Move and Replace answer whether there was such an entry.
        {"remove the first", kABC, [](CLaunchList& l) { return l.Remove(0); }, TRUE, {"b", "c"}},
        {"remove the last", kABC, [](CLaunchList& l) { return l.Remove(2); }, TRUE, {"a", "b"}},
        {"remove the only one", {"a"}, [](CLaunchList& l) { return l.Remove(0); }, TRUE, {}},
        {"remove past the end: nothing", kABC, [](CLaunchList& l) { return l.Remove(3); }, FALSE,
         kABC},
        {"remove at -1: nothing", kABC, [](CLaunchList& l) { return l.Remove(-1); }, FALSE, kABC},
        {"move the first to the last",
         kABC,
         [](CLaunchList& l) { return l.Move(0, 2); },
         TRUE,
         {"b", "c", "a"}},
        {"move the last to the first",
         kABC,
         [](CLaunchList& l) { return l.Move(2, 0); },
         TRUE,
         {"c", "a", "b"}},
        {"move one down", kABC, [](CLaunchList& l) { return l.Move(1, 2); }, TRUE, {"a", "c", "b"}},
        {"move one up", kABC, [](CLaunchList& l) { return l.Move(1, 0); }, TRUE, {"b", "a", "c"}},
        {"move onto itself", kABC, [](CLaunchList& l) { return l.Move(1, 1); }, TRUE, kABC},
        {"move past the end: nothing", kABC, [](CLaunchList& l) { return l.Move(0, 3); }, FALSE,
         kABC},
        {"move from no entry: nothing", kABC, [](CLaunchList& l) { return l.Move(-1, 0); }, FALSE,
         kABC},
        {"replace one",
         kABC,
         [](CLaunchList& l) { return l.Replace(1, "x y"); },
         TRUE,
         {"a", "x y", "c"}},
        {"replace with an empty text",
         kABC,
         [](CLaunchList& l) { return l.Replace(2, ""); },
         TRUE,
         {"a", "b", ""}},
        {"replace past the end: nothing", kABC, [](CLaunchList& l) { return l.Replace(3, "x"); },
         FALSE, kABC},
        // An entry turned off keeps its state through every change but the
        // one that turns it on again; a new entry is on.
        {"turn one off",
         kABC,
         [](CLaunchList& l) { return l.SetTurnedOff(1, TRUE); },
         TRUE,
         {"a", ";b", "c"}},
        {"turn one on again",
         {"a", ";b", "c"},
         [](CLaunchList& l) { return l.SetTurnedOff(1, FALSE); },
         TRUE,
         kABC},
        {"turn off one that is off",
         {";a"},
         [](CLaunchList& l) { return l.SetTurnedOff(0, TRUE); },
         TRUE,
         {";a"}},
        {"turn off past the end: nothing", kABC,
         [](CLaunchList& l) { return l.SetTurnedOff(3, TRUE); }, FALSE, kABC},
        {"turn off at -1: nothing", kABC, [](CLaunchList& l) { return l.SetTurnedOff(-1, TRUE); },
         FALSE, kABC},
        {"move keeps the state",
         {";a", "b", ";c"},
         [](CLaunchList& l) { return l.Move(0, 1); },
         TRUE,
         {"b", ";a", ";c"}},
        {"replace keeps the state",
         {"a", ";b"},
         [](CLaunchList& l) { return l.Replace(1, "x"); },
         TRUE,
         {"a", ";x"}},
        {"insert before an entry turned off is on",
         {";a"},
         [](CLaunchList& l) { return l.Insert(0, "x"); },
         0,
         {"x", ";a"}},
        {"remove takes the state with it",
         {";a", "b"},
         [](CLaunchList& l) { return l.Remove(0); },
         TRUE,
         {"b"}},
        {"clear",
         kABC,
         [](CLaunchList& l) {
             l.Clear();
             return 0;
         },
         0,
         {}},
        {"load replaces, never merges",
         kABC,
         [](CLaunchList& l) {
             l.Load(EntriesOfLines({"x", "", ";y"}));
             return 0;
         },
         0,
         {"x", "", ";y"}},
        {"load of no entries empties",
         kABC,
         [](CLaunchList& l) {
             l.Load({});
             return 0;
         },
         0,
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CLaunchList list = ListOf(row.before);
        EXPECT_EQ(row.change(list), row.answer);
        EXPECT_EQ(TextsOf(list), row.after);
        EXPECT_EQ(list.GetCount(), static_cast<int>(row.after.size()));
    }
}

// The first entry of a text, as the end of a Run looks for an entry that
// has moved since; a text that is a prefix of another is not it.
TEST(LaunchList, FindAnswersTheFirstEntryOfTheText) {
    const CLaunchList list = ListOf({"a.exe", "b.exe", "a.exe", ""});
    EXPECT_EQ(list.Find("a.exe"), 0);
    EXPECT_EQ(list.Find("b.exe"), 1);
    EXPECT_EQ(list.Find(""), 3);
    EXPECT_EQ(list.Find("a"), -1);
    EXPECT_EQ(list.Find("A.EXE"), -1);
    EXPECT_EQ(CLaunchList().Find(""), -1);
}

// Long texts and texts in any script go in and come out whole, wherever
// they are moved.
TEST(LaunchList, LongTextsInAnyScriptStayWhole) {
    const std::string longText = "c:\\" + std::string(9990, 'x') + "\\工具 Жук.exe";
    CLaunchList list = ListOf({"a", longText, "b"});
    ASSERT_TRUE(list.Move(1, 2));
    ASSERT_TRUE(list.Move(2, 0));
    EXPECT_EQ(TextsOf(list), (Texts{longText, "a", "b"}));
    ASSERT_TRUE(list.Replace(1, CString(longText.c_str())));
    EXPECT_EQ(TextsOf(list), (Texts{longText, longText, "b"}));
}

// What the last Run did belongs to the entry: every change of the list
// carries it along with the entry, found again by the entry's id; a text
// that changes loses it, and a Run's start, a load and a clear take all away.
TEST(LaunchList, TheLastRunsOutcomeMovesWithItsEntryUntilTheEntryChanges) {
    struct Row {
        const char* name;
        std::function<void(CLaunchList&)> change;
        int nPlaceOfB; // where "b", which did not start, is afterwards; -1: gone
        bool bKept;    // and whether it still shows that
    };
    const Row rows[] = {
        {"moved to the top", [](CLaunchList& l) { l.Move(1, 0); }, 0, true},
        {"moved to the end", [](CLaunchList& l) { l.Move(1, 2); }, 2, true},
        {"an entry put in above it", [](CLaunchList& l) { l.Insert(0, "x"); }, 2, true},
        {"the entry above it taken out", [](CLaunchList& l) { l.Remove(0); }, 0, true},
        {"another entry edited", [](CLaunchList& l) { l.Replace(0, "x"); }, 1, true},
        {"edited to the same text", [](CLaunchList& l) { l.Replace(1, "b"); }, 1, true},
        {"edited to another text", [](CLaunchList& l) { l.Replace(1, "b2"); }, 1, false},
        {"taken out itself", [](CLaunchList& l) { l.Remove(1); }, -1, false},
        {"every outcome taken away", [](CLaunchList& l) { l.ClearOutcomes(); }, 1, false},
        {"the list loaded anew",
         [](CLaunchList& l) {
             l.Load({CLaunchEntry{"a"}, CLaunchEntry{"b"}, CLaunchEntry{"c"}});
         },
         1, false},
        {"the list cleared", [](CLaunchList& l) { l.Clear(); }, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CLaunchList list = ListOf(kABC);
        const UINT nIdOfB = list.GetEntry(1).nId;
        list.SetOutcome(0, EntryOutcome::Started, 33);
        list.SetOutcome(1, EntryOutcome::NotStarted, 2);
        row.change(list);
        const int nFound = list.FindId(nIdOfB, 1);
        if (row.bKept) {
            ASSERT_EQ(nFound, row.nPlaceOfB);
            EXPECT_EQ(list.GetEntry(nFound).outcome, EntryOutcome::NotStarted);
            EXPECT_EQ(list.GetEntry(nFound).nOutcomeValue, 2u);
            continue;
        }
        if (row.nPlaceOfB >= 0 && nFound >= 0) {
            EXPECT_EQ(list.GetEntry(nFound).outcome, EntryOutcome::None);
        }
        // Whatever stands there now shows no outcome of that Run for "b".
        if (row.nPlaceOfB >= 0 && row.nPlaceOfB < list.GetCount()) {
            EXPECT_EQ(list.GetEntry(row.nPlaceOfB).outcome, EntryOutcome::None);
        }
    }
}

// An id names one entry for good: no other entry of the list, made before
// or after it, by any change, a load or an adoption, has had it.
TEST(LaunchList, NoTwoEntriesEverHaveOneId) {
    CLaunchList list = ListOf(kABC);
    std::map<UINT, std::string> textOfId;
    // Every id now in the list is new, or an entry that stayed with its text.
    auto check = [&](const char* pszStage) {
        SCOPED_TRACE(pszStage);
        for (int i = 0; i < list.GetCount(); ++i) {
            const CLaunchEntry& entry = list.GetEntry(i);
            EXPECT_NE(entry.nId, 0u);
            auto found = textOfId.emplace(entry.nId, entry.strText.str());
            EXPECT_EQ(found.first->second, entry.strText.str()) << "id " << entry.nId;
        }
    };
    check("made");
    const UINT nRemoved = list.GetEntry(1).nId;
    list.Remove(1);
    list.Insert(1, "b");
    EXPECT_NE(list.GetEntry(1).nId, nRemoved) << "the same text put back is another entry";
    list.Insert(-1, "d");
    list.Move(3, 0);
    check("changed");
    list.Load({CLaunchEntry{"x"}, CLaunchEntry{"y"}});
    check("loaded");
    CLaunchList other = ListOf({"p", "q", "r"});
    list.Adopt(std::move(other));
    EXPECT_EQ(TextsOf(list), (Texts{"p", "q", "r"}));
    EXPECT_EQ(other.GetCount(), 0);
    check("adopted");
    EXPECT_EQ(list.FindId(0), -1);
    EXPECT_EQ(list.FindId(list.GetEntry(2).nId, 99), 2) << "a hint past the end is passed over";
    EXPECT_EQ(list.FindId(list.GetEntry(2).nId, 0), 2) << "a wrong hint is passed over";
}

} // namespace
