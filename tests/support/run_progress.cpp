#include "support/run_progress.h"

#include <commctrl.h>
#include <objbase.h>
#include <shobjidl.h>

#include <atomic>

namespace testing_support {

namespace {

const UINT_PTR kCaptionSubclassId = 0x51C4;

// The window's text in this program's code page, read as UTF-16.
std::string CaptionOf(HWND window) {
    wchar_t text[512] = L"";
    int length = GetWindowTextW(window, text, 512);
    char bytes[2048] = "";
    // The length is passed, so no NUL is counted in the size. An empty caption gives size 0 and an
    // empty string.
    int size = WideCharToMultiByte(CP_ACP, 0, text, length, bytes, sizeof bytes, nullptr, nullptr);
    return std::string(bytes, static_cast<size_t>(size > 0 ? size : 0));
}

// IUnknown for an object that answers for the interfaces named, the first
// of them the one it derives from; it goes at its last Release.
template <typename Interface, typename... Bases> class ComObject : public Interface {
public:
    virtual ~ComObject() = default;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (riid == __uuidof(IUnknown) || riid == __uuidof(Interface) ||
            ((riid == __uuidof(Bases)) || ...)) {
            *ppv = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The new count is kept in a local, since m_references is gone once the object has deleted
        // itself.
        ULONG references = --m_references;
        if (references == 0) {
            delete this;
        }
        return references;
    }

private:
    // Starts at 1, the reference of whoever called new, who must Release it after handing the
    // object on.
    std::atomic<ULONG> m_references{1};
};

// The stand-in taskbar list: every call answers S_OK, and the progress calls
// are recorded.
class RecordingTaskbar : public ComObject<ITaskbarList3, ITaskbarList2, ITaskbarList> {
public:
    explicit RecordingTaskbar(std::shared_ptr<TaskbarStandIn::Record> record)
        : m_record(std::move(record)) {}

    HRESULT STDMETHODCALLTYPE HrInit() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE MarkFullscreenWindow(HWND, WINBOOL) override { return S_OK; }

    HRESULT STDMETHODCALLTYPE SetProgressValue(HWND, ULONGLONG done, ULONGLONG total) override {
        Add(std::to_string(done) + " of " + std::to_string(total));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE SetProgressState(HWND, TBPFLAG flags) override {
        // Other states add no entry, so the record holds just values and removals.
        if (flags == TBPF_NOPROGRESS) {
            Add("no progress");
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE RegisterTab(HWND, HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE UnregisterTab(HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetTabOrder(HWND, HWND) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetTabActive(HWND, HWND, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE ThumbBarAddButtons(HWND, UINT, LPTHUMBBUTTON) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ThumbBarUpdateButtons(HWND, UINT, LPTHUMBBUTTON) override {
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ThumbBarSetImageList(HWND, HIMAGELIST) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetOverlayIcon(HWND, HICON, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailTooltip(HWND, LPCWSTR) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE SetThumbnailClip(HWND, RECT*) override { return S_OK; }

private:
    void Add(std::string entry) {
        std::lock_guard<std::mutex> lock(m_record->mutex);
        m_record->progress.push_back(std::move(entry));
    }

    std::shared_ptr<TaskbarStandIn::Record> m_record;
};

// Makes recording taskbar lists in the system's place.
class RecordingTaskbarFactory : public ComObject<IClassFactory> {
public:
    explicit RecordingTaskbarFactory(std::shared_ptr<TaskbarStandIn::Record> record)
        : m_record(std::move(record)) {}

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pOuter, REFIID riid, void** ppv) override {
        *ppv = nullptr;
        if (pOuter != nullptr) {
            return CLASS_E_NOAGGREGATION;
        }
        auto* pTaskbar = new RecordingTaskbar(m_record);
        HRESULT hr = pTaskbar->QueryInterface(riid, ppv);
        // Drops the reference from new. After a successful QueryInterface the count goes from 2 to
        // 1, the caller's; after a failed one it goes from 1 to 0 and the object is deleted.
        pTaskbar->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

private:
    std::shared_ptr<TaskbarStandIn::Record> m_record;
};

} // namespace

CaptionRecorder::CaptionRecorder(HWND window) : m_window(window) {
    // The window keeps this object's address, so the recorder must stay where it is until its
    // destructor removes the subclass.
    SetWindowSubclass(m_window, SubclassProc, kCaptionSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
}

CaptionRecorder::~CaptionRecorder() {
    RemoveWindowSubclass(m_window, SubclassProc, kCaptionSubclassId);
}

LRESULT CALLBACK CaptionRecorder::SubclassProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam, UINT_PTR, DWORD_PTR refData) {
    // The window handles the message first, so that the caption read back below is the new one.
    // Reading it sends WM_GETTEXT, not WM_SETTEXT, and so records nothing further.
    LRESULT result = DefSubclassProc(window, message, wParam, lParam);
    if (message == WM_SETTEXT) {
        reinterpret_cast<CaptionRecorder*>(refData)->m_captions.push_back(CaptionOf(window));
    }
    return result;
}

TaskbarStandIn::TaskbarStandIn() : m_record(std::make_shared<Record>()) {
    // S_FALSE, for a thread already set up in this mode, also counts as success and needs its own
    // CoUninitialize. A thread in another mode fails here and must not be uninitialized by this
    // object.
    m_comInitialized =
        SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    auto* pFactory = new RecordingTaskbarFactory(m_record);
    if (FAILED(CoRegisterClassObject(__uuidof(TaskbarList), pFactory, CLSCTX_INPROC_SERVER,
                                     REGCLS_MULTIPLEUSE, &m_cookie))) {
        m_cookie = 0;
    }
    // COM holds its own reference while the class is registered; if registration failed, this
    // Release deletes the factory.
    pFactory->Release();
}

TaskbarStandIn::~TaskbarStandIn() {
    if (m_cookie != 0) {
        // Revoked while COM is still initialized on this thread, and before CoUninitialize may end
        // that.
        CoRevokeClassObject(m_cookie);
    }
    if (m_comInitialized) {
        CoUninitialize();
    }
}

std::vector<std::string> TaskbarStandIn::Progress() const {
    // The copy is made under the lock, so the caller can walk it while more entries arrive.
    std::lock_guard<std::mutex> lock(m_record->mutex);
    return m_record->progress;
}

} // namespace testing_support
