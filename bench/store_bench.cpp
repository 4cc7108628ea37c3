#include "dictionary/dictionarysource.h"
#include "dictionary/dictionarystore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A dictionary of `count` words spread over the 26 letters, made once per size.
QString bigDictionary(int count)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big%1.mdb").arg(count));
    if (QFile::exists(file))
        return file;
    std::vector<songe::dictionarysource::Entry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString letter(QChar(u'A' + i % 26));
        entries.push_back({letter, letter + QStringLiteral("MOT%1").arg(count - i),
                           QStringLiteral("Interprétation numéro %1, assez longue pour peser.").arg(i), {}, i});
    }
    if (!songe::dictionarysource::write(file, entries))
        std::abort();
    return file;
}

void BM_SelectLetter(benchmark::State& state)
{
    auto store = songe::DictionaryStore::open(bigDictionary(int(state.range(0))));
    for (auto _ : state) {
        auto records = (*store)->selectLetter(QStringLiteral("M"));
        benchmark::DoNotOptimize(records);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) / 26);
}
BENCHMARK(BM_SelectLetter)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
