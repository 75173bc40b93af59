// A probe of a window's answers, as Windows and other programs probe it.
#pragma once

#include "bench_timing.h"

#include <windows.h>

#include <algorithm>
#include <atomic>

namespace bench {

// Sends the window WM_NULL again and again from a thread of its own, as
// Windows and other programs probe a window, and keeps the longest answer.
class Prober {
public:
    explicit Prober(HWND hWnd) : m_hWnd(hWnd) {
        m_hThread = CreateThread(nullptr, 0, ThreadProc, this, 0, nullptr);
    }
    ~Prober() {
        m_bDone = true;
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
    }
    double LongestMs() const { return m_longest; }
    int Probes() const { return m_probes; }
    int Unanswered() const { return m_unanswered; }

private:
    static DWORD WINAPI ThreadProc(LPVOID param) {
        Prober* self = static_cast<Prober*>(param);
        while (!self->m_bDone) {
            DWORD_PTR ignored = 0;
            double before = bench::Now();
            if (!SendMessageTimeoutA(self->m_hWnd, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &ignored)) {
                ++self->m_unanswered;
            }
            self->m_longest = std::max(self->m_longest.load(), bench::Now() - before);
            ++self->m_probes;
            Sleep(10);
        }
        return 0;
    }

    HWND m_hWnd;
    HANDLE m_hThread = nullptr;
    std::atomic<bool> m_bDone{false};
    std::atomic<double> m_longest{0};
    std::atomic<int> m_probes{0};
    std::atomic<int> m_unanswered{0};
};

} // namespace bench
