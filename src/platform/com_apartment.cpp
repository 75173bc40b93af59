#include "platform/com_apartment.h"

#include "platform/system_library.h"

#include <objbase.h>

namespace platform {

namespace {

using CoInitializeExFunction = HRESULT(WINAPI*)(LPVOID, DWORD);
using CoUninitializeFunction = void(WINAPI*)();

// Whether this thread has COM set up by one of the two below.
thread_local bool t_bComReady = false;

// Sets COM up on this thread; true when it is now to be taken down again.
bool InitializeApartment() {
    static const CoInitializeExFunction pfn =
        LoadSystemFunction<CoInitializeExFunction>("ole32.dll", "CoInitializeEx");
    if (pfn == nullptr) {
        return false;
    }
    HRESULT hr = pfn(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    return SUCCEEDED(hr);
}

} // namespace

CComApartment::CComApartment() {
    if (!t_bComReady) {
        m_bInitialized = InitializeApartment();
        t_bComReady = m_bInitialized;
    }
}

CComApartment::~CComApartment() {
    if (!m_bInitialized) {
        return;
    }
    static const CoUninitializeFunction pfn =
        LoadSystemFunction<CoUninitializeFunction>("ole32.dll", "CoUninitialize");
    if (pfn != nullptr) {
        pfn();
    }
    t_bComReady = false;
}

void EnsureComApartment() {
    if (!t_bComReady) {
        InitializeApartment();
        // Also when it failed: not asked again on this thread.
        t_bComReady = true;
    }
}

} // namespace platform
