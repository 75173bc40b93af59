// Reading back the log that recorder.exe writes (see recorder.cpp).
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct RecordedStart {
    int order = 0;
    int show = -1;                  // STARTUPINFO.wShowWindow, -1 when not given
    unsigned long long created = 0; // process creation time, 100 ns units
    std::string program;            // the program file that ran
    std::string folder;             // its current directory at start
    std::string commandLine;
};

// The environment variable that names the log for recorder.exe.
inline constexpr const char* kRecorderLogVariable = "QUENZAR_RECORDER_LOG";
// The environment variable that makes recorder.exe stay this many
// milliseconds after recording its start (a program slow to come up).
inline constexpr const char* kRecorderStayVariable = "QUENZAR_RECORDER_STAY_MS";
// The environment variable that makes recorder.exe wait this many
// milliseconds of its stay before it reads window messages (a program that
// takes that long to become ready for input).
inline constexpr const char* kRecorderReadyVariable = "QUENZAR_RECORDER_READY_MS";

// The starts recorded in the log, in the order of the log's lines.
std::vector<RecordedStart> ReadRecorderLog(const std::string& path);

} // namespace testing_support
