// Random commands on the dictionary window: seeded, the seed printed, so that a failure replays
// with --seed. Fails on the first unsound state, on a message, or when memory keeps growing.
#include "soak.h"

#include <QApplication>
#include <QFile>
#include <QPixmapCache>
#include <QRandomGenerator>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

// Resident memory in bytes.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

double mebibytes(qint64 bytes) { return double(bytes) / (1024.0 * 1024.0); }

}  // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Each new window's icons fill Qt's pixmap cache up to its limit (10 MB by default): a small
    // limit keeps that bounded growth from hiding or imitating a leak.
    QPixmapCache::setCacheLimit(1024);

    quint64 seed = QRandomGenerator::global()->generate64();
    int commands = 10000;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        bool ok = false;
        if (args[i] == QLatin1String("--seed"))
            seed = args[i + 1].toULongLong(&ok);
        else if (args[i] == QLatin1String("--commands"))
            commands = args[i + 1].toInt(&ok);
        if (!ok || commands < 1) {
            std::fprintf(stderr, "usage: songe_soak [--seed N] [--commands N]\n");
            return 2;
        }
    }
    // Memory is compared between the end of the warm-up (caches filled) and the end of the run.
    const int warmUp = commands / 10;
    const qint64 margin = 8 * 1024 * 1024;
    std::printf("soak: seed %llu, %d commands (replay: songe_soak --seed %llu --commands %d)\n",
                static_cast<unsigned long long>(seed), commands, static_cast<unsigned long long>(seed), commands);
    std::fflush(stdout);

    songe::test::Soak soak(seed);
    if (const QString fault = soak.start(); !fault.isEmpty()) {
        std::printf("soak: FAILED at the start: %s\n", qPrintable(fault));
        return 1;
    }
    qint64 warm = -1;
    for (int i = 1; i <= commands; ++i) {
        if (const QString fault = soak.step(); !fault.isEmpty()) {
            std::printf("soak: FAILED at command %d (%s), seed %llu: %s\n", i, qPrintable(soak.lastCommand()),
                        static_cast<unsigned long long>(seed), qPrintable(fault));
            return 1;
        }
        if (i % warmUp == 0) {
            const qint64 now = residentBytes();
            if (i == warmUp)
                warm = now;
            std::printf("soak: %d commands, resident memory %.1f MiB\n", i, mebibytes(now));
            std::fflush(stdout);
        }
    }
    const qint64 end = residentBytes();
    QStringList counts;
    for (auto it = soak.counts().cbegin(); it != soak.counts().cend(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::printf("soak: %d commands: %s\n", commands, qPrintable(counts.join(QStringLiteral(", "))));
    std::printf("soak: resident memory %.1f MiB after %d commands, %.1f MiB at the end\n", mebibytes(warm), warmUp,
                mebibytes(end));
    if (warm < 0 || end < 0 || end > warm + warm / 10 + margin) {
        std::printf("soak: FAILED: memory grew from %.1f to %.1f MiB (seed %llu)\n", mebibytes(warm), mebibytes(end),
                    static_cast<unsigned long long>(seed));
        return 1;
    }
    std::printf("soak: passed\n");
    return 0;
}
