// Real key input reaches a window of this process through the virtual desktop.
#include "support/key_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace testing_support {
namespace {

// Shared with the window procedure, which is a free function; SetUp empties both before each test.
// Only WM_CLOSE is stored in the list.
std::vector<UINT> g_messages;
WPARAM g_lastKey = 0;

LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN) {
        g_lastKey = wParam;
    }
    if (message == WM_CLOSE) {
        g_messages.push_back(message);
        // A code other than 0, so the test can tell that this quit message is the one reported.
        // Returning without DefWindowProcA keeps the window alive for TearDown.
        PostQuitMessage(3);
        return 0;
    }
    // Alt+F4 depends on this call: the default handling turns the system key into a close command,
    // which comes back as WM_CLOSE.
    return DefWindowProcA(window, message, wParam, lParam);
}

class KeyInput : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = RecordingProc;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "QuenzarKeyInputTest";
        // The result is not checked: for a second test in the same process the class is already
        // registered, and CreateWindowA uses it.
        RegisterClassA(&windowClass);
        m_window =
            CreateWindowA("QuenzarKeyInputTest", "keys", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                          200, 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(nullptr, m_window);
        // Real key input goes to the foreground window, so the tests cannot start before this one
        // has it.
        ASSERT_TRUE(BringToFront(m_window));
        g_messages.clear();
        g_lastKey = 0;
        ResetQuitSeen();
    }
    void TearDown() override { DestroyWindow(m_window); }

    HWND m_window = nullptr;
};

TEST_F(KeyInput, KeyArrivesAtTheForegroundWindow) {
    PumpResult result = PressKey(VK_ESCAPE);
    EXPECT_EQ(static_cast<WPARAM>(VK_ESCAPE), g_lastKey);
    EXPECT_FALSE(result.quitSeen);
}

TEST_F(KeyInput, AltF4ClosesAndTheQuitMessageIsReported) {
    PumpResult result = PressKey(VK_F4, kAlt);
    EXPECT_EQ(std::vector<UINT>{WM_CLOSE}, g_messages);
    EXPECT_TRUE(result.quitSeen);
    EXPECT_EQ(3, result.exitCode);
    EXPECT_TRUE(QuitSeenSoFar().quitSeen);
}

} // namespace
} // namespace testing_support
