#include "launcher/icon_lookup.h"

#include "platform/com_apartment.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// The most requests that wait; beyond, the oldest are given back.
const size_t kMostWaiting = 256;

// How long the lookup's end waits for a thread held up in a file system.
const auto kEndWait = std::chrono::milliseconds(500);

} // namespace

// What the threads and the owner share; it lives as long as any of them.
struct CIconLookup::Shared {
    std::function<void()> notify;
    std::mutex mutex;
    std::condition_variable wake;  // a request came, or the end
    std::condition_variable ended; // a thread ended
    std::deque<Result> waiting;    // newest first
    std::vector<Result> results;
    bool bNotified = false;
    bool bStop = false;
    int nRunning = 0;   // threads not yet ended
    int nNotifying = 0; // threads calling notify
    CIconMemo memo;

    // Puts a result in; answers whether the owner is to be told.
    bool Give(Result result) {
        results.push_back(std::move(result));
        if (bNotified) {
            return false;
        }
        bNotified = true;
        return true;
    }
};

CIconLookup::CIconLookup(std::function<void()> notify, int nThreads)
    : m_pShared(std::make_shared<Shared>()), m_nThreads(nThreads > 0 ? nThreads : 1) {
    m_pShared->notify = std::move(notify);
}

CIconLookup::~CIconLookup() {
    std::unique_lock<std::mutex> lock(m_pShared->mutex);
    m_pShared->bStop = true;
    m_pShared->waiting.clear();
    m_pShared->wake.notify_all();
    m_pShared->ended.wait_for(lock, kEndWait, [this] { return m_pShared->nRunning == 0; });
    // A thread still held up calls nobody from now on; one calling now ends soon.
    m_pShared->ended.wait(lock, [this] { return m_pShared->nNotifying == 0; });
}

void CIconLookup::Request(const CString& strEntry, int nSize) {
    bool bTell = false;
    {
        std::lock_guard<std::mutex> lock(m_pShared->mutex);
        Result request;
        request.strEntry = strEntry;
        request.nSize = nSize;
        m_pShared->waiting.push_front(std::move(request));
        if (m_pShared->waiting.size() > kMostWaiting) {
            Result dropped = std::move(m_pShared->waiting.back());
            m_pShared->waiting.pop_back();
            dropped.bDropped = TRUE;
            bTell = m_pShared->Give(std::move(dropped));
        }
        m_pShared->wake.notify_one();
        if (m_nStarted < m_nThreads) {
            try {
                std::thread(Serve, m_pShared).detach();
                ++m_nStarted;
                ++m_pShared->nRunning;
            } catch (...) {
                // No thread now: the next request tries again.
            }
        }
    }
    if (bTell && m_pShared->notify) {
        m_pShared->notify();
    }
}

std::vector<CIconLookup::Result> CIconLookup::TakeResults() {
    std::lock_guard<std::mutex> lock(m_pShared->mutex);
    std::vector<Result> results;
    results.swap(m_pShared->results);
    m_pShared->bNotified = false;
    return results;
}

void CIconLookup::DropWaiting() {
    bool bTell = false;
    {
        std::lock_guard<std::mutex> lock(m_pShared->mutex);
        while (!m_pShared->waiting.empty()) {
            Result dropped = std::move(m_pShared->waiting.back());
            m_pShared->waiting.pop_back();
            dropped.bDropped = TRUE;
            bTell = m_pShared->Give(std::move(dropped)) || bTell;
        }
    }
    if (bTell && m_pShared->notify) {
        m_pShared->notify();
    }
}

// One thread's work: the newest request first, until the end.
void CIconLookup::Serve(std::shared_ptr<Shared> pShared) {
    platform::CComApartment apartment;
    std::unique_lock<std::mutex> lock(pShared->mutex);
    while (true) {
        pShared->wake.wait(lock, [&] { return pShared->bStop || !pShared->waiting.empty(); });
        if (pShared->bStop) {
            break;
        }
        Result result = std::move(pShared->waiting.front());
        pShared->waiting.pop_front();
        lock.unlock();
        try {
            result.icon = FindEntryIcon(result.strEntry, result.nSize, pShared->memo);
        } catch (...) {
            // No memory for it: the row keeps its placeholder until asked again.
            result.bDropped = TRUE;
        }
        lock.lock();
        if (pShared->bStop) {
            break;
        }
        if (pShared->Give(std::move(result)) && pShared->notify) {
            ++pShared->nNotifying;
            lock.unlock();
            pShared->notify();
            lock.lock();
            --pShared->nNotifying;
            pShared->ended.notify_all();
        }
    }
    --pShared->nRunning;
    pShared->ended.notify_all();
}
