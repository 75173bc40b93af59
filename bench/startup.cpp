// Start-up benchmark: time from process creation to the painted main dialog
// of quenzar.exe, median of 20 starts, with no list and with a list of 20
// entries of every kind named on its command line (as a list opened from
// the shell starts), next to the same for a minimal program that shows the
// same dialog template and nothing else. Prints the times and the ratios
// (goal: at most 1.10 each). It never fails: it only prints figures.
#include "bench_timing.h"
#include "bench_items.h"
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
double TimeOneStart(const std::string& program, const std::string& caption,
                    const std::string& arguments = {}) {
    ProcessDriver driver;
    double start = bench::Now();
    if (!driver.Start(program, arguments)) {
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

void PrintRatio(const char* what, double q, double m) {
    if (q > 0 && m > 0) {
        std::printf("  %-20s %8.2f (goal: at most 1.10)\n", what, q / m);
    } else {
        std::printf("  %-20s unavailable: a program did not show its dialog\n", what);
    }
}

} // namespace

int main() {
    const std::string quenzar = testing_support::ProgramFile("quenzar.exe");
    const std::string minimal = testing_support::ProgramFile("startup_minimal.exe");
    testing_support::TempDir dir;
    // 19 items of every kind and a link.
    const std::string list =
        "\"" + bench::MakeListOfEveryKind(dir.Path(), 19, "https://example.com/\r\n") + "\"";
    // One start each first, so all run with warm caches.
    TimeOneStart(quenzar, "Quenzar!");
    TimeOneStart(quenzar, "Quenzar!", list);
    TimeOneStart(minimal, "Quenzar!");

    std::vector<double> quenzarTimes, listTimes, minimalTimes;
    auto keep = [](std::vector<double>& times, double ms) {
        if (ms >= 0) {
            times.push_back(ms);
        }
    };
    for (int run = 0; run < kRuns; ++run) {
        // Alternating, so a slow moment of the machine weighs on all.
        keep(quenzarTimes, TimeOneStart(quenzar, "Quenzar!"));
        keep(listTimes, TimeOneStart(quenzar, "Quenzar!", list));
        keep(minimalTimes, TimeOneStart(minimal, "Quenzar!"));
    }
    const double q = bench::Median(quenzarTimes);
    const double l = bench::Median(listTimes);
    const double m = bench::Median(minimalTimes);
    std::printf("start-up to painted dialog, median of %d starts\n", kRuns);
    std::printf("  quenzar.exe          %8.1f ms (%zu starts)\n", q, quenzarTimes.size());
    std::printf("  with a 20-entry list %8.1f ms (%zu starts)\n", l, listTimes.size());
    std::printf("  bare dialog          %8.1f ms (%zu starts)\n", m, minimalTimes.size());
    PrintRatio("ratio", q, m);
    PrintRatio("ratio with the list", l, m);
    return 0;
}
