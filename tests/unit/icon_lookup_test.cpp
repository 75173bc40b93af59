// The lookup of icons off the window's thread: every request comes back,
// found or given back unserved when too many wait (the newest are served
// first, as they are the rows drawn last); whoever asked is told once per
// batch; asking never waits for a file system; and the lookup can go while
// its threads still work.
#include "launcher/icon_lookup.h"

#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

// Takes results until every one of the entries has come back, or the time is up.
std::vector<CIconLookup::Result> TakeAll(CIconLookup& lookup, size_t nWanted,
                                         DWORD nTimeoutMs = 30000) {
    std::vector<CIconLookup::Result> all;
    for (DWORD waited = 0; all.size() < nWanted && waited < nTimeoutMs; waited += 10) {
        for (CIconLookup::Result& result : lookup.TakeResults()) {
            all.push_back(std::move(result));
        }
        if (all.size() < nWanted) {
            Sleep(10);
        }
    }
    return all;
}

TEST(IconLookup, EveryRequestComesBackAndTheAskerIsToldOncePerBatch) {
    std::atomic<int> nTold{0};
    CIconLookup lookup([&] { ++nTold; });
    const std::string program = ProgramFile("quenzar.exe");
    lookup.Request(program.c_str(), 16);
    lookup.Request((program + " /run").c_str(), 24);
    lookup.Request("c:\\no such folder\\gone.exe", 16);
    std::vector<CIconLookup::Result> results = TakeAll(lookup, 3);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_GE(nTold.load(), 1);
    EXPECT_LE(nTold.load(), 3) << "told at most once for each time results were taken";
    std::set<std::string> came;
    for (const CIconLookup::Result& result : results) {
        EXPECT_FALSE(result.bDropped);
        EXPECT_NE(result.icon.icon, nullptr) << result.strEntry.str();
        came.insert(result.strEntry.str() + " at " + std::to_string(result.nSize));
    }
    EXPECT_EQ(came, (std::set<std::string>{program + " at 16", program + " /run at 24",
                                           "c:\\no such folder\\gone.exe at 16"}));
}

// A screen scrolled through a long list asks for far more than can be
// looked up at once: the oldest requests are given back unserved, never the
// newest, and nothing is lost.
TEST(IconLookup, TheOldestOfTooManyRequestsAreGivenBackUnserved) {
    CIconLookup lookup([] {}, 1);
    const int nRequests = 2000;
    for (int i = 0; i < nRequests; ++i) {
        lookup.Request(("c:\\programs\\" + std::to_string(i) + "\\tool.exe").c_str(), 16);
    }
    std::vector<CIconLookup::Result> results = TakeAll(lookup, nRequests);
    ASSERT_EQ(results.size(), static_cast<size_t>(nRequests));
    int nDropped = 0;
    std::set<std::string> served;
    for (const CIconLookup::Result& result : results) {
        nDropped += result.bDropped ? 1 : 0;
        if (!result.bDropped) {
            served.insert(result.strEntry.str());
        }
    }
    EXPECT_GT(nDropped, 0);
    EXPECT_EQ(served.count("c:\\programs\\1999\\tool.exe"), 1u) << "the newest was not served";
}

// Asking returns at once, whatever the item: the lookup of a path on a
// network that does not answer is the lookup's own business, and the
// lookup can go while such a lookup goes on.
TEST(IconLookup, AskingNeverWaitsAndTheLookupCanGoMeanwhile) {
    std::atomic<int> nTold{0};
    DWORD dwStart = GetTickCount();
    {
        CIconLookup lookup([&] { ++nTold; });
        for (int i = 0; i < 50; ++i) {
            lookup.Request(("\\\\no-such-host-" + std::to_string(i) + "\\share\\tool.exe").c_str(),
                           16);
        }
        EXPECT_LT(GetTickCount() - dwStart, 1000u) << "asking waited";
        lookup.DropWaiting();
    }
    EXPECT_LT(GetTickCount() - dwStart, 5000u) << "the lookup's end waited on its threads";
    const int nToldAtTheEnd = nTold.load();
    Sleep(300);
    EXPECT_EQ(nTold.load(), nToldAtTheEnd) << "told after the lookup was gone";
}

} // namespace
