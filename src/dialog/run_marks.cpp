/*
 * Carries the outcomes of a Run from its worker thread to the list's side. Begin fixes which entry
 * id belongs to which index, Record turns a report into a Mark and queues it, and Take or End
 * hands the queue over. One mutex guards the run id, the ids and the queue, so a report of another
 * Run is dropped.
 */
#include "dialog/run_marks.h"

#include "dialog/start_error.h"
#include "resource.h"

#include <utility>

void CRunMarks::Begin(UINT nRunId, const CLaunchList& list, std::function<void()> post) {
    // The ids are gathered before the lock is taken, so it is held only for the swap.
    std::vector<UINT> ids;
    ids.reserve(static_cast<size_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i) {
        ids.push_back(list.GetEntry(i).nId);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nRunId = nRunId;
    m_ids.swap(ids);
    m_waiting.clear();
    m_bPosted = false;
    m_post = std::move(post);
}

void CRunMarks::Record(UINT nRunId, const RunEvent& event) {
    if (event.kind != RunEvent::Kind::Started && event.kind != RunEvent::Kind::Skipped) {
        return;
    }
    bool bPost = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const size_t nIndex = static_cast<size_t>(event.nIndex);
        // After End the run id is 0 and the ids are gone, so a late report stops here.
        if (nRunId != m_nRunId || event.nIndex < 0 || nIndex >= m_ids.size()) {
            return;
        }
        Mark mark;
        mark.nId = m_ids[nIndex];
        mark.nIndex = event.nIndex;
        mark.nValue = event.nValue;
        if (event.kind == RunEvent::Kind::Skipped) {
            mark.outcome =
                event.bTurnedOff ? EntryOutcome::SkippedTurnedOff : EntryOutcome::SkippedRunning;
        } else {
            // Values up to 32 mean failure, as with WinExec: 33 is Started, 2 is NotStarted.
            mark.outcome = event.nValue > 32 ? EntryOutcome::Started : EntryOutcome::NotStarted;
        }
        m_waiting.push_back(mark);
        bPost = !m_bPosted && m_post;
        m_bPosted = true;
    }
    // Called with the lock released, as m_mutex is not recursive and Take locks it too.
    if (bPost) {
        m_post();
    }
}

std::vector<CRunMarks::Mark> CRunMarks::Take() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Mark> marks;
    marks.swap(m_waiting);
    m_bPosted = false;
    return marks;
}

std::vector<CRunMarks::Mark> CRunMarks::End(const RunSummary& summary) {
    // Take locks the mutex itself, so it has to come before the lock below.
    std::vector<Mark> marks = Take();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (summary.outcome != RunOutcome::Completed) {
        // With 5 entries and nTried 3, indexes 3 and 4 become NotReached.
        for (size_t i = summary.nTried > 0 ? static_cast<size_t>(summary.nTried) : 0;
             i < m_ids.size(); ++i) {
            Mark mark;
            mark.nId = m_ids[i];
            mark.nIndex = static_cast<int>(i);
            mark.outcome = EntryOutcome::NotReached;
            marks.push_back(mark);
        }
    }
    // Reports that come late belong to no Run.
    m_nRunId = 0;
    m_ids.clear();
    return marks;
}

CString OutcomeText(EntryOutcome outcome, UINT nValue) {
    switch (outcome) {
    case EntryOutcome::Started:
        return LoadResourceString(IDS_ROWSTARTED);
    case EntryOutcome::SkippedRunning:
        return LoadResourceString(IDS_ROWSKIPPEDRUNNING);
    case EntryOutcome::SkippedTurnedOff:
        return LoadResourceString(IDS_ROWSKIPPEDOFF);
    case EntryOutcome::NotStarted:
        return FormatText(LoadResourceString(IDS_ROWNOTSTARTED),
                          StartErrorText(nValue).GetString());
    case EntryOutcome::NotReached:
        return LoadResourceString(IDS_ROWNOTREACHED);
    case EntryOutcome::None:
        break;
    }
    return CString();
}
