// In-process benchmarks: building Form1 from its stored description against plain widgets from
// constants, and reading the description against copying its bytes.
#include "PlainBoard.h"
#include "Project.h"
#include "RatioReporter.h"
#include "Start.h"

#include <QApplication>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstring>
#include <span>
#include <vector>

namespace {

// Project.cpp lists one window entry, so front() is Form1's. The span covers exactly
// descriptionSize bytes of the embedded description.
std::span<const uint8_t> storedDescription()
{
    const rt::WindowEntry& entry = app::project.windows.front();
    return { entry.description, entry.descriptionSize };
}

// Read, create the 49 controls, lay out and paint once, as start-up does before the window shows.
void Form1FromDescription(benchmark::State& state)
{
    // Each iteration loads a fresh window from the entry and grabs it once, so the time covers
    // reading, creating the controls, layout and first paint. The form is destroyed when its
    // unique_ptr leaves scope at the end of the iteration.
    for (auto _ : state) {
        std::string error;
        std::unique_ptr<rt::Form> form = rt::loadWindow(app::project.windows.front(), error);
        // A failed load reports the loader's message. The break ends the loop at once, so no null
        // form is grabbed.
        if (!form) {
            state.SkipWithError(error.c_str());
            break;
        }
        QPixmap firstPaint = form->grab();
        benchmark::DoNotOptimize(firstPaint);
    }
}

void PlainWidgetsFromConstants(benchmark::State& state)
{
    // The layout table, including reading the four pictures from resources, is built once outside
    // the timed loop. Only widget creation and the first paint are timed.
    const rt::FormDescription layout = board::form1Layout(bench::formulaPictures());
    for (auto _ : state) {
        std::unique_ptr<QWidget> window = bench::buildPlainBoard(layout);
        QPixmap firstPaint = window->grab();
        benchmark::DoNotOptimize(firstPaint);
    }
}

void ReadDescription(benchmark::State& state)
{
    for (auto _ : state) {
        // The result tests true when reading succeeded; on failure its error text becomes the skip
        // message.
        rt::DescriptionResult read = rt::readDescription(storedDescription());
        if (!read) {
            state.SkipWithError(read.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(read);
    }
}

// The floor for a reader: touching every byte once.
void CopyDescriptionBytes(benchmark::State& state)
{
    // The source span and the destination buffer are prepared before the loop, so only the memcpy
    // is timed.
    const std::span<const uint8_t> bytes = storedDescription();
    std::vector<uint8_t> copy(bytes.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        // ClobberMemory makes the copied bytes count as observed, so the compiler cannot drop the
        // memcpy as dead work.
        benchmark::ClobberMemory();
    }
}

void registerAll()
{
    // Each benchmark is listed with its own unit, so the medians compared in main share a unit:
    // milliseconds for the two window builds, microseconds for the two description passes.
    const struct {
        const char* name;
        void (*function)(benchmark::State&);
        benchmark::TimeUnit unit;
    } benchmarks[] = {
        { "Form1FromDescription", Form1FromDescription, benchmark::kMillisecond },
        { "PlainWidgetsFromConstants", PlainWidgetsFromConstants, benchmark::kMillisecond },
        { "ReadDescription", ReadDescription, benchmark::kMicrosecond },
        { "CopyDescriptionBytes", CopyDescriptionBytes, benchmark::kMicrosecond },
    };
    // Only aggregates are reported, so RatioReporter receives the median rows it keeps across the
    // 15 repetitions.
    for (const auto& b : benchmarks)
        benchmark::RegisterBenchmark(b.name, b.function)->Unit(b.unit)->Repetitions(15)->ReportAggregatesOnly();
}

}

int main(int argc, char** argv)
{
    // The first paint is measured off screen, apart from any display server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The QApplication must exist before any widget is built. prepareApplication applies the
    // program's own set-up, so both window benchmarks draw alike.
    QApplication application(argc, argv);
    rt::prepareApplication(app::project);
    bench::initializeInterleaved(argc, argv);
    registerAll();
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Only the window build has a target, here 1.10. main returns 0 whatever printRatio gives.
    reporter.printRatio("Form1 built from its stored description against plain widgets",
        reporter.median("Form1FromDescription"), reporter.median("PlainWidgetsFromConstants"), "ms", 1.10);
    reporter.printRatio("stored description read against a copy of its bytes", reporter.median("ReadDescription"),
        reporter.median("CopyDescriptionBytes"), "us");
    return 0;
}
