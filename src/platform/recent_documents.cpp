#include "platform/recent_documents.h"

#include "platform/com_apartment.h"
#include "platform/system_library.h"

#include <shlobj.h>

#include <deque>
#include <mutex>

namespace platform {

namespace {

// How long the object's end waits for the additions still to be made.
constexpr DWORD kWaitAtEndMs = 5000;

} // namespace

void AddToRecentDocs(const char* pszPath) {
    using AddFunction = void(WINAPI*)(UINT, LPCVOID);
    static const AddFunction pfn =
        LoadSystemFunction<AddFunction>("shell32.dll", "SHAddToRecentDocs");
    if (pfn != nullptr) {
        pfn(SHARD_PATHA, pszPath);
    }
}

// The paths still to add, and whether a thread is adding them.
struct CRecentDocuments::Queue {
    std::mutex mutex;
    std::deque<std::string> paths;
    bool bThreadRunning = false;
    bool bHeld = false; // additions wait for Release
    // Set while no addition is waiting or under way.
    HANDLE hIdle = ::CreateEventA(nullptr, TRUE, TRUE, nullptr);

    ~Queue() {
        if (hIdle != nullptr) {
            ::CloseHandle(hIdle);
        }
    }
};

CRecentDocuments::CRecentDocuments() : m_pQueue(std::make_shared<Queue>()) {}

CRecentDocuments::~CRecentDocuments() {
    Wait(kWaitAtEndMs);
}

void CRecentDocuments::Add(const char* pszPath) {
    std::lock_guard<std::mutex> lock(m_pQueue->mutex);
    m_pQueue->paths.emplace_back(pszPath);
    ::ResetEvent(m_pQueue->hIdle);
    if (!m_pQueue->bHeld) {
        StartAdding();
    }
}

void CRecentDocuments::Hold() {
    std::lock_guard<std::mutex> lock(m_pQueue->mutex);
    m_pQueue->bHeld = true;
}

void CRecentDocuments::Release() const {
    std::lock_guard<std::mutex> lock(m_pQueue->mutex);
    m_pQueue->bHeld = false;
    StartAdding();
}

// With the queue's lock held.
void CRecentDocuments::StartAdding() const {
    if (m_pQueue->bThreadRunning || m_pQueue->paths.empty()) {
        return;
    }
    // The thread holds the queue for as long as it runs.
    auto* pHeld = new std::shared_ptr<Queue>(m_pQueue);
    HANDLE hThread = ::CreateThread(nullptr, 0, ThreadProc, pHeld, 0, nullptr);
    if (hThread == nullptr) {
        // No thread: the recent documents go without these lists.
        delete pHeld;
        m_pQueue->paths.clear();
        ::SetEvent(m_pQueue->hIdle);
        return;
    }
    ::CloseHandle(hThread);
    m_pQueue->bThreadRunning = true;
}

BOOL CRecentDocuments::Wait(DWORD nMilliseconds) const {
    // Whoever waits for the additions wants them made now.
    Release();
    return m_pQueue->hIdle == nullptr ||
           ::WaitForSingleObject(m_pQueue->hIdle, nMilliseconds) == WAIT_OBJECT_0;
}

DWORD WINAPI CRecentDocuments::ThreadProc(LPVOID pParam) {
    std::unique_ptr<std::shared_ptr<Queue>> pHeld(static_cast<std::shared_ptr<Queue>*>(pParam));
    Queue& queue = **pHeld;
    // The shell's recent documents are shortcuts, made through COM.
    CComApartment apartment;
    for (;;) {
        std::string strPath;
        {
            std::lock_guard<std::mutex> lock(queue.mutex);
            if (queue.paths.empty()) {
                queue.bThreadRunning = false;
                ::SetEvent(queue.hIdle);
                return 0;
            }
            strPath = std::move(queue.paths.front());
            queue.paths.pop_front();
        }
        AddToRecentDocs(strPath.c_str());
    }
}

} // namespace platform
