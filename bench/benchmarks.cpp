/*
 * Times the program's most expensive work and watches its memory over a long run: one analysis
 * alone, whole ticks with painting, values added to a graph, and opening a device on a frozen
 * server. Setup that must not count stands before the timed loop or inside a pause. The two tick
 * benchmarks share a fixture and tick it for a while before they measure, because a new test
 * begins with calibration. The main function provides the home folder and application that the
 * benchmarks run in.
 */
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "record/PulseRecord.h"
#include "support/Checks.h"
#include "support/PrivateHome.h"
#include "support/PrivateServer.h"
#include "support/ProgramRig.h"
#include "voice/ALG_V1S.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <unistd.h>

using namespace quorlen;
using namespace quorlen::test;

namespace {

/// Voiced throughout, which gives the pitch tracker least to skip.
QByteArray longestSegment()
{
    return synthesise({.hertz = 180, .seconds = 2, .glideSemitones = 4, .tremorSemitones = 0.3}).left(20000);
}

double residentMebibytes()
{
    // Field 1 of this Linux file counts resident pages; 25600 pages of 4096 bytes, for example,
    // come to 100 MiB.
    const double pages = readFile("/proc/self/statm").split(' ').at(1).toDouble();
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The whole program with the real analysis, in a test, with the details and all graphs showing.
class RunningTest {
public:
    RunningTest()
    {
        m_rig.start(&m_analysis);
        ProgramRig::choose("MNU_ShowDet");
        ProgramRig::control("PIC_COVER").hide();
        ProgramRig::press("Command1");
    }

    void tickAndPaint(const QByteArray& newBytes)
    {
        // Emptied before every tick, so that what gathers there cannot grow over 100000 ticks and
        // pass for the program's own memory.
        m_rig.library.calls.clear();
        m_rig.tick(newBytes);
        runPendingMessages();
    }

    bool hasVerdict() const { return std::stoi(m_analysis.ResultCode()) >= 1; }

private:
    // Declared before the rig, which receives a pointer to it, so that it is destroyed after the
    // rig.
    ALG_V1S m_analysis;
    ProgramRig m_rig;
};

void AnalyseLongestSegment(benchmark::State& state)
{
    const QString path = QDir::home().filePath("segment");
    writeFile(path, segmentFileOf(longestSegment()));
    ALG_V1S control;
    control.setDataText(path.toStdString());
    for ([[maybe_unused]] auto round : state)
        control.Analyze();
    if (std::stoi(control.ResultCode()) < 1)
        state.SkipWithError("the segment got no verdict");
}
BENCHMARK(AnalyseLongestSegment)->Unit(benchmark::kMillisecond);

/// Scans the most bytes that a tick can, closes the longest segment, writes, analyses and paints.
void CostliestTick(benchmark::State& state)
{
    const QByteArray half = asSubject(longestSegment().left(10000));
    RunningTest test;
    // Calibration steps bring no verdict, so this loop carries the test past them, and the timed
    // ticks include a full analysis.
    while (!test.hasVerdict())
        test.tickAndPaint(half);
    for ([[maybe_unused]] auto round : state) {
        // Of two such ticks one closes the segment; a restart of the device can change which.
        qint64 costliest = 0;
        // The segmenter's write index restarts at 1 and closes above 20000, so two ticks of 10000
        // samples bring it to 20001.
        for (int tick = 0; tick < 2; ++tick) {
            QElapsedTimer timer;
            timer.start();
            test.tickAndPaint(half);
            costliest = std::max(costliest, timer.nsecsElapsed());
        }
        // The library expects seconds. Only the slower of the two ticks is reported, which the
        // automatic clock could not do.
        state.SetIterationTime(static_cast<double>(costliest) / 1e9);
    }
}
BENCHMARK(CostliestTick)->Unit(benchmark::kMillisecond)->UseManualTime();

/// The argument is the length of the history; every new stroke lies inside the picture.
void AppendToGraph(benchmark::State& state)
{
    constexpr int appended = 20;
    RecordingPrinter printer;
    VPlot plot(printer, HostMode::Run);
    plot.UserControl_ReadProperties({{"ScaleMode", 3}, {"Max_places", 300}});
    const auto append = [&](std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i)
            plot.setValue(i % 2 ? 80 : 160);
    };
    // A batch counts as 20 iterations, so the fixed 20000 make 1000 batches and the reported time
    // is for one value.
    while (state.KeepRunningBatch(appended)) {
        // The refill is not timed. The longest history, 280, and the 20 timed values together just
        // reach the 300 of Max_places.
        state.PauseTiming();
        plot.RESET();
        append(state.range());
        state.ResumeTiming();
        append(appended);
    }
}
BENCHMARK(AppendToGraph)->Arg(0)->Arg(140)->Arg(280)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void MemoryOver100000Ticks(benchmark::State& state)
{
    constexpr qsizetype tickBytes = 11024;
    const QByteArray speech = asSubject(recordedSpeech({"norm", "-1"}));
    RunningTest test;
    qsizetype position = 0;
    const auto tick = [&] {
        // Wrapping one tick short of the end leaves a full tick of bytes at every position. The
        // speech must be longer than one tick.
        position = (position + tickBytes) % (speech.size() - tickBytes);
        test.tickAndPaint(speech.mid(position, tickBytes));
    };
    // Lets calibration and first-time allocations happen before the first reading, so that the
    // difference shows growth in steady use.
    for (int warmUp = 0; warmUp < 1000; ++warmUp)
        tick();
    state.counters["MiB before"] = residentMebibytes();
    for ([[maybe_unused]] auto round : state)
        tick();
    state.counters["MiB after"] = residentMebibytes();
}
BENCHMARK(MemoryOver100000Ticks)->Iterations(100000)->Unit(benchmark::kMillisecond);

/// The longest that a call of the capture library blocks.
void OpenOnAFrozenServer(benchmark::State& state)
{
    PrivateServer server("sound-server");
    qputenv("PULSE_SERVER", "unix:" + server.filePath("sound.socket").toLocal8Bit());
    server.start();
    server.freeze();
    for ([[maybe_unused]] auto round : state)
        PulseRecord().InitRecord(RecordLibrary::stereo, RecordLibrary::rate11025, RecordLibrary::eightBits);
}
BENCHMARK(OpenOnAFrozenServer)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    // Comes before the application, because it takes the benchmark flags out of argc and argv.
    benchmark::Initialize(&argc, argv);
    const QApplication application(argc, argv);
    setUpApplication("benchmarks", "quorlen");
    benchmark::RunSpecifiedBenchmarks();
}
