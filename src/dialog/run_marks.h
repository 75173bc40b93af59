// CRunMarks: what a Run did with each of its entries, on the way from the
// Run's thread to the entries of the list. The Run works from a copy of the
// entries as they stood at its start; each outcome finds its entry by the
// entry's id, wherever the entry has moved since, and none once it is gone.
#pragma once

#include "framework/cstring.h"
#include "launcher/run_worker.h"
#include "listfile/launch_list.h"

#include <functional>
#include <mutex>
#include <vector>

class CRunMarks {
public:
    // What the Run did with one entry: its id, its index in the Run.
    struct Mark {
        UINT nId = 0;
        int nIndex = 0;
        EntryOutcome outcome = EntryOutcome::None;
        UINT nValue = 0;
    };

    // The Run nRunId begins with the entries of the list, in its order; each
    // outcome reported from now on is told by calling post (on the Run's
    // thread), once until Take.
    void Begin(UINT nRunId, const CLaunchList& list, std::function<void()> post);

    // On the Run's thread: one report of Run nRunId; its outcomes are kept.
    void Record(UINT nRunId, const RunEvent& event);

    // The outcomes reported since the last call, in the order they came.
    std::vector<Mark> Take();

    // The Run is over, as the summary says: the outcomes not yet taken and,
    // when it ended early, the entries it did not reach.
    std::vector<Mark> End(const RunSummary& summary);

private:
    std::mutex m_mutex;
    UINT m_nRunId = 0;
    std::vector<UINT> m_ids; // by the Run's index
    std::vector<Mark> m_waiting;
    bool m_bPosted = false;
    std::function<void()> m_post;
};

// An outcome in words, as the row's tooltip and a screen reader tell it:
// "Did not start: File not found." Empty for none.
CString OutcomeText(EntryOutcome outcome, UINT nValue);
