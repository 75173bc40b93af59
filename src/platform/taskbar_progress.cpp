/*
 * Shows progress through one ITaskbarList3 that the object obtains at the first Show and releases
 * in its destructor. Show and Clear share it through m_pTaskbar, while m_bAsked records that the
 * one attempt was made, whatever came of it.
 */
#include "platform/taskbar_progress.h"

#include "platform/com_apartment.h"
#include "platform/system_library.h"

#include <objbase.h>
#include <shobjidl.h>

namespace platform {

namespace {

using CoCreateInstanceFunction = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);

} // namespace

CTaskbarProgress::~CTaskbarProgress() {
    if (m_pTaskbar != nullptr) {
        m_pTaskbar->Release();
    }
}

ITaskbarList3* CTaskbarProgress::Taskbar() {
    if (m_bAsked) {
        return m_pTaskbar;
    }
    // Set before the attempt so that a failure is remembered too: later calls get null back
    // without asking COM again.
    m_bAsked = true;
    EnsureComApartment();
    auto pfn = LoadSystemFunction<CoCreateInstanceFunction>("ole32.dll", "CoCreateInstance");
    if (pfn == nullptr) {
        return nullptr;
    }
    void* pTaskbar = nullptr;
    if (FAILED(pfn(__uuidof(TaskbarList), nullptr, CLSCTX_INPROC_SERVER, __uuidof(ITaskbarList3),
                   &pTaskbar)) ||
        pTaskbar == nullptr) {
        return nullptr;
    }
    m_pTaskbar = static_cast<ITaskbarList3*>(pTaskbar);
    if (FAILED(m_pTaskbar->HrInit())) {
        m_pTaskbar->Release();
        // Null keeps the destructor from releasing the object a second time and makes Show and
        // Clear do nothing.
        m_pTaskbar = nullptr;
    }
    return m_pTaskbar;
}

void CTaskbarProgress::Show(HWND hWnd, int nDone, int nTotal) {
    ITaskbarList3* pTaskbar = Taskbar();
    if (pTaskbar == nullptr || nTotal <= 0) {
        return;
    }
    pTaskbar->SetProgressState(hWnd, TBPF_NORMAL);
    pTaskbar->SetProgressValue(hWnd, static_cast<ULONGLONG>(nDone), static_cast<ULONGLONG>(nTotal));
}

void CTaskbarProgress::Clear(HWND hWnd) {
    // Does not go through Taskbar(), so clearing before any Show neither loads ole32 nor sets up
    // COM.
    ITaskbarList3* pTaskbar = m_bAsked ? m_pTaskbar : nullptr;
    if (pTaskbar != nullptr) {
        pTaskbar->SetProgressState(hWnd, TBPF_NOPROGRESS);
    }
}

} // namespace platform
