// The dictionary window itself, offscreen: its load with the main window, and the list of all
// words as a click on "Tous les Mots" makes it. Also the program's peak memory after that list
// (--songe_peak=WORDS, one process per size, so that nothing else counts in it).
#include "benchdictionary.h"
#include "dictionary/clickablelabel.h"
#include "dictionary/liresonge.h"
#include "printing/printer.h"
#include "shell/language.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "shell/textfile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace songe;

// A working folder holding the generated dictionary as Songe.mdb, and the program over it.
class WindowRig {
public:
    explicit WindowRig(int words) : previous_(QDir::currentPath())
    {
        const QString dictionary = QFileInfo(bench::realisticDictionary(words)).absoluteFilePath();
        const QString folder = QDir(bench::dataDir()).absoluteFilePath(QStringLiteral("work-%1").arg(words));
        QDir().mkpath(folder);
        QDir::setCurrent(folder);
        QFile::remove(QStringLiteral("Songe.mdb"));
        if (!QFile::link(dictionary, QStringLiteral("Songe.mdb")) || !languagefile::write(QStringLiteral("Français"))
            || !textfile::replace(QStringLiteral("Songe.txt"), "LISEZ-MOI\r\nLe dictionnaire des songes.\r\n"))
            std::abort();
        program.desktop.showMessage = [](const QString& m) {
            std::fprintf(stderr, "message: %s\n", qPrintable(m));
            std::abort();
        };
        program.desktop.openDocument = [](const QUrl&) { return false; };
        program.desktop.defaultPrinter = [] { return makeAbsentPrinter(); };
        program.desktop.screenSize = [] { return zoom::ScreenSize{11520, 15360}; };
        defineWindows(program);
    }
    ~WindowRig()
    {
        program.windows.end();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(previous_);
    }

    LireSonge* load()
    {
        program.windows.load(QStringLiteral("Menu"));
        return program.windows.window<LireSonge>(QStringLiteral("LireSonge"));
    }
    void unload()
    {
        program.windows.unload(QStringLiteral("Menu"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static void listAll(LireSonge* window)
    {
        window->button(4)->trigger();
        emit window->findChild<ClickableLabel*>(QStringLiteral("Label4"))->clicked();
        QCoreApplication::processEvents();  // the list box lays out what it shows
    }

    Program program;

private:
    QString previous_;
};

using Clock = std::chrono::steady_clock;

// The main window and the dictionary window loaded, shown and drawn; the worst of the
// iterations is kept beside the mean.
void BM_WindowLoad(benchmark::State& state)
{
    WindowRig rig(int(state.range(0)));
    double worst = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!rig.load())
            std::abort();
        QCoreApplication::processEvents();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        worst = std::max(worst, seconds);
        state.PauseTiming();
        rig.unload();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_WindowLoad)->Arg(100000)->Iterations(50)->Unit(benchmark::kMillisecond)->UseManualTime();

// The list of all words through the window: the command, the click, the list box filled. Warm:
// one listing is made before timing, as when the user lists the words again.
void BM_WindowAllWords(benchmark::State& state)
{
    WindowRig rig(int(state.range(0)));
    LireSonge* window = rig.load();
    WindowRig::listAll(window);
    for (auto _ : state)
        WindowRig::listAll(window);
}
BENCHMARK(BM_WindowAllWords)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first list of all words of a freshly loaded window: SQLite's cache is empty, the file is
// in the system's cache.
void BM_WindowFirstAllWords(benchmark::State& state)
{
    WindowRig rig(int(state.range(0)));
    for (auto _ : state) {
        LireSonge* window = rig.load();
        const auto start = Clock::now();
        WindowRig::listAll(window);
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        state.PauseTiming();
        rig.unload();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowFirstAllWords)->Arg(100000)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseManualTime();

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    int peakWords = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--songe_data=")))
            bench::dataDir() = QDir(arg.mid(13)).absolutePath();
        else if (arg.startsWith(QLatin1String("--songe_peak=")))
            peakWords = arg.mid(13).toInt();
        else if (arg.startsWith(QLatin1String("--songe_make=")))
            bench::realisticDictionary(arg.mid(13).toInt());
        else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return 2;
        }
    }
    if (peakWords > 0) {
        WindowRig rig(peakWords);
        WindowRig::listAll(rig.load());
        std::printf("peak_memory_mb %d %ld\n", peakWords, peakMegabytes());
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
