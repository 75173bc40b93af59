// Start-up benchmark: time from process creation to the painted main dialog
// of quenzar.exe, median of 20 starts, next to the same for a minimal
// program that shows the same dialog template and nothing else. Prints both and their ratio (goal:
// at most 1.10). It never fails: it only prints figures.
#include "bench_timing.h"
#include "support/process_driver.h"
#include "support/test_paths.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using testing_support::ProcessDriver;

namespace {

constexpr int kRuns = 20;

// Milliseconds from creating the process to its painted dialog; -1 on failure.
double TimeOneStart(const std::string& program, const std::string& caption) {
    ProcessDriver driver;
    double start = bench::Now();
    if (!driver.Start(program)) {
        return -1;
    }
    HWND dialog = driver.WaitForWindow(caption, 30000);
    double painted = bench::Now();
    if (dialog == nullptr) {
        return -1;
    }
    driver.Close();
    DWORD exitCode = 0;
    driver.WaitForExit(exitCode, 10000);
    return painted - start;
}

} // namespace

int main() {
    const std::string quenzar = testing_support::ProgramFile("quenzar.exe");
    const std::string minimal = testing_support::ProgramFile("startup_minimal.exe");
    // One start each first, so both run with warm caches.
    TimeOneStart(quenzar, "Quenzar!");
    TimeOneStart(minimal, "Quenzar!");

    std::vector<double> quenzarTimes, minimalTimes;
    for (int run = 0; run < kRuns; ++run) {
        // Alternating, so a slow moment of the machine weighs on both.
        double q = TimeOneStart(quenzar, "Quenzar!");
        double m = TimeOneStart(minimal, "Quenzar!");
        if (q >= 0) {
            quenzarTimes.push_back(q);
        }
        if (m >= 0) {
            minimalTimes.push_back(m);
        }
    }
    double q = bench::Median(quenzarTimes), m = bench::Median(minimalTimes);
    std::printf("start-up to painted dialog, median of %d starts\n", kRuns);
    std::printf("  quenzar.exe          %8.1f ms (%zu starts)\n", q, quenzarTimes.size());
    std::printf("  bare dialog          %8.1f ms (%zu starts)\n", m, minimalTimes.size());
    if (q > 0 && m > 0) {
        std::printf("  ratio                %8.2f (goal: at most 1.10)\n", q / m);
    } else {
        std::printf("  ratio                unavailable: a program did not show its dialog\n");
    }
    return 0;
}
