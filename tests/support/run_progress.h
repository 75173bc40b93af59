// What a Run under way shows in this process, recorded as it is shown: each
// caption the main window is given, and each progress its taskbar button is
// given, through a stand-in for the system's taskbar list.
#pragma once

#include <windows.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testing_support {

// Records every caption the window is given, in order, while the object
// lives.
class CaptionRecorder {
public:
    explicit CaptionRecorder(HWND window);
    ~CaptionRecorder();
    CaptionRecorder(const CaptionRecorder&) = delete;
    CaptionRecorder& operator=(const CaptionRecorder&) = delete;

    const std::vector<std::string>& Captions() const { return m_captions; }

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR refData);

    HWND m_window;
    std::vector<std::string> m_captions;
};

// While the object lives, the taskbar list this process creates (on this
// thread, whose COM apartment it sets up) is a stand-in that records what
// each button is told: "2 of 5" for a progress value, "no progress" when
// the progress is taken off; other states are left out. A taskbar list
// made meanwhile keeps recording here as long as anything holds it.
class TaskbarStandIn {
public:
    TaskbarStandIn();
    ~TaskbarStandIn();
    TaskbarStandIn(const TaskbarStandIn&) = delete;
    TaskbarStandIn& operator=(const TaskbarStandIn&) = delete;

    // True when the stand-in took the system's place.
    bool Registered() const { return m_cookie != 0; }
    std::vector<std::string> Progress() const;

    struct Record {
        std::mutex mutex;
        std::vector<std::string> progress;
    };

private:
    std::shared_ptr<Record> m_record;
    DWORD m_cookie = 0;
    bool m_comInitialized = false;
};

} // namespace testing_support
