// Start-up under an X server: time from exec to the window being mapped, and peak memory, of the
// program against the bare Qt window with the same widgets. Needs DISPLAY to name a server of its own.
#include "RatioReporter.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto mapTimeout = std::chrono::seconds(20);
constexpr auto settleTimeout = std::chrono::seconds(3);
constexpr auto settleQuiet = std::chrono::milliseconds(300);

struct Launch {
    double secondsToMap = 0;
    double peakKib = 0;
    std::string error;
};

// The high-water mark of the resident set, which the kernel keeps for every process.
long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

void stop(pid_t pid)
{
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// Waits for the first top-level window that any client maps; the server runs only the launched program.
bool awaitMap(Display* display, pid_t pid, std::string& error)
{
    const auto deadline = Clock::now() + mapTimeout;
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return true;
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            error = "the program ended before it showed a window";
            return false;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            error = "no window was mapped within 20 s";
            return false;
        }
        pollfd connection { ConnectionNumber(display), POLLIN, 0 };
        poll(&connection, 1, static_cast<int>(std::min<long long>(left, 50)));
    }
}

Launch launchOnce(Display* display, const std::string& program)
{
    Launch result;
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        result.error = "fork failed";
        return result;
    }
    if (pid == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (!awaitMap(display, pid, result.error)) {
        stop(pid);
        return result;
    }
    result.secondsToMap = std::chrono::duration<double>(Clock::now() - start).count();

    // Memory is read once the window has painted and the process stops growing.
    long peak = peakResidentKib(pid);
    auto quietSince = Clock::now();
    const auto settleDeadline = Clock::now() + settleTimeout;
    while (Clock::now() - quietSince < settleQuiet && Clock::now() < settleDeadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long now = peakResidentKib(pid);
        if (now != peak) {
            peak = now;
            quietSince = Clock::now();
        }
    }
    result.peakKib = static_cast<double>(peak);
    stop(pid);
    return result;
}

void LaunchToMap(benchmark::State& state, Display* display, const std::string& program)
{
    double peak = 0;
    for (auto _ : state) {
        const Launch launch = launchOnce(display, program);
        if (!launch.error.empty()) {
            state.SkipWithError((program + ": " + launch.error).c_str());
            break;
        }
        state.SetIterationTime(launch.secondsToMap);
        peak = launch.peakKib;
    }
    state.counters["peak_KiB"] = peak;
}

}

int main(int argc, char** argv)
{
    bench::initializeInterleaved(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROGRAM BASELINE [--benchmark_...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the X display named by DISPLAY\n", argv[0]);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    // Both programs must draw through the X server, whatever the caller's environment asks of Qt.
    setenv("QT_QPA_PLATFORM", "xcb", 1);

    const std::string program = argv[1];
    const std::string baseline = argv[2];
    // One launch of each first, so that neither pays alone for loading the libraries from disk.
    for (const std::string& path : { program, baseline }) {
        const Launch warmUp = launchOnce(display, path);
        if (!warmUp.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", path.c_str(), warmUp.error.c_str());
            return 1;
        }
    }
    for (auto [name, path] : { std::pair { "ProgramLaunch", program }, std::pair { "BareWindowLaunch", baseline } })
        benchmark::RegisterBenchmark(name, LaunchToMap, display, path)
            ->Iterations(1)
            ->Repetitions(25)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->ReportAggregatesOnly();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    XCloseDisplay(display);

    reporter.printRatio("start to mapped window, program against bare Qt window", reporter.median("ProgramLaunch"),
        reporter.median("BareWindowLaunch"), "ms", 1.15);
    reporter.printRatio("peak memory, program against bare Qt window", reporter.median("ProgramLaunch", "peak_KiB"),
        reporter.median("BareWindowLaunch", "peak_KiB"), "KiB", 1.10);
    return 0;
}
