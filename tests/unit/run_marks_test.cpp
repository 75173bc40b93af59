// What a Run did with each entry, on its way from the Run's thread to the
// entries: each report becomes the outcome of the entry the Run had at that
// place, whatever has moved since; reports of another Run are let go; a Run
// that ended early leaves the rest not reached; and the window is told once
// per batch, not once per entry.
#include "dialog/run_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CLaunchList ListOf(const std::vector<std::string>& texts) {
    CLaunchList list;
    for (const std::string& text : texts) {
        list.Insert(-1, text.c_str());
    }
    return list;
}

RunEvent Report(RunEvent::Kind kind, int nIndex, UINT nValue = 0, BOOL bTurnedOff = FALSE) {
    RunEvent event;
    event.kind = kind;
    event.nIndex = nIndex;
    event.nValue = nValue;
    event.bTurnedOff = bTurnedOff;
    return event;
}

TEST(RunMarks, EachReportBecomesTheOutcomeOfItsEntry) {
    CLaunchList list = ListOf({"a", "b", "c", "d", "e"});
    list.Insert(-1, "f");
    int nPosts = 0;
    CRunMarks marks;
    marks.Begin(7, list, [&] { ++nPosts; });
    using Kind = RunEvent::Kind;
    const RunEvent reports[] = {
        Report(Kind::Starting, 0),    Report(Kind::Started, 0, 33), Report(Kind::Started, 1, 2),
        Report(Kind::Skipped, 2),     Report(Kind::Started, 3, 32), Report(Kind::Started, 4, 42),
        Report(Kind::Started, 9, 33), // no entry of the Run there
    };
    for (const RunEvent& report : reports) {
        marks.Record(7, report);
    }
    marks.Record(6, Report(Kind::Started, 5, 33)); // an earlier Run's, late
    EXPECT_EQ(nPosts, 1) << "told once until the outcomes are taken";

    std::vector<CRunMarks::Mark> taken = marks.Take();
    struct Wanted {
        int nIndex;
        EntryOutcome outcome;
        UINT nValue;
    };
    const Wanted wanted[] = {
        {0, EntryOutcome::Started, 33},       {1, EntryOutcome::NotStarted, 2},
        {2, EntryOutcome::SkippedRunning, 0}, {3, EntryOutcome::NotStarted, 32},
        {4, EntryOutcome::Started, 42},
    };
    ASSERT_EQ(taken.size(), std::size(wanted));
    for (size_t i = 0; i < taken.size(); ++i) {
        SCOPED_TRACE("report " + std::to_string(i));
        EXPECT_EQ(taken[i].nIndex, wanted[i].nIndex);
        EXPECT_EQ(taken[i].nId, list.GetEntry(wanted[i].nIndex).nId);
        EXPECT_EQ(taken[i].outcome, wanted[i].outcome);
        EXPECT_EQ(taken[i].nValue, wanted[i].nValue);
    }
    marks.Record(7, Report(Kind::Started, 5, 33));
    EXPECT_EQ(nPosts, 2) << "told again once taken";
    EXPECT_EQ(marks.End(RunSummary()).size(), 1u) << "the outcome not yet taken";
    marks.Record(7, Report(Kind::Started, 0, 33));
    EXPECT_TRUE(marks.Take().empty()) << "a report after the end belongs to no Run";
}

// An entry left out is left out as running, or as turned off when the Run
// reports it left out as turned off (as it stood when the Run began, whatever
// it is by the time of the report).
TEST(RunMarks, ASkippedEntryIsLeftOutAsRunningOrAsTurnedOff) {
    CLaunchList list = ListOf({"on", "off"});
    CRunMarks marks;
    marks.Begin(1, list, nullptr);
    marks.Record(1, Report(RunEvent::Kind::Skipped, 0));
    marks.Record(1, Report(RunEvent::Kind::Skipped, 1, 0, TRUE));
    std::vector<CRunMarks::Mark> taken = marks.Take();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0].outcome, EntryOutcome::SkippedRunning);
    EXPECT_EQ(taken[1].outcome, EntryOutcome::SkippedTurnedOff);
}

// A Run that ended before its end leaves every entry it did not try not
// reached; one that went to its end leaves none.
TEST(RunMarks, ARunThatEndedEarlyLeavesTheRestNotReached) {
    const CLaunchList list = ListOf({"a", "b", "c", "d"});
    struct Row {
        const char* name;
        RunOutcome outcome;
        int nTried;
        size_t nNotReached;
    };
    const Row rows[] = {
        {"stopped after two", RunOutcome::Stopped, 2, 2},
        {"stopped before the first", RunOutcome::Stopped, 0, 4},
        {"its log failed at the third", RunOutcome::Failed, 3, 1},
        {"stopped after the last", RunOutcome::Stopped, 4, 0},
        {"to its end", RunOutcome::Completed, 4, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CRunMarks marks;
        marks.Begin(3, list, nullptr);
        RunSummary summary;
        summary.outcome = row.outcome;
        summary.nCount = 4;
        summary.nTried = row.nTried;
        std::vector<CRunMarks::Mark> ended = marks.End(summary);
        ASSERT_EQ(ended.size(), row.nNotReached);
        for (size_t i = 0; i < ended.size(); ++i) {
            const int nIndex = row.nTried + static_cast<int>(i);
            EXPECT_EQ(ended[i].nIndex, nIndex);
            EXPECT_EQ(ended[i].nId, list.GetEntry(nIndex).nId);
            EXPECT_EQ(ended[i].outcome, EntryOutcome::NotReached);
        }
    }
}

// The words a row's tooltip and a screen reader give each outcome; a start
// that did not start tells why, as the balloon of the Run does.
TEST(RunMarks, EachOutcomeHasItsWords) {
    EXPECT_EQ(OutcomeText(EntryOutcome::None, 0), "");
    EXPECT_EQ(OutcomeText(EntryOutcome::Started, 33), "Started by the last Run.");
    EXPECT_EQ(OutcomeText(EntryOutcome::SkippedRunning, 0),
              "Left out by the last Run: it was already running.");
    EXPECT_EQ(OutcomeText(EntryOutcome::SkippedTurnedOff, 0),
              "Left out by the last Run: turned off.");
    EXPECT_EQ(OutcomeText(EntryOutcome::NotReached, 0),
              "Not reached: the last Run ended before it.");
    const std::string notFound = OutcomeText(EntryOutcome::NotStarted, 2).str();
    EXPECT_EQ(notFound.rfind("Did not start: ", 0), 0u) << notFound;
    EXPECT_GT(notFound.size(), std::string("Did not start: ").size()) << "no reason given";
    EXPECT_NE(OutcomeText(EntryOutcome::NotStarted, 5), OutcomeText(EntryOutcome::NotStarted, 2));
}

} // namespace
