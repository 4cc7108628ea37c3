#include "benchdictionary.h"
#include "dictionary/dictionarystore.h"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// A dictionary of `count` words spread over the 26 letters.
QString bigDictionary(int count)
{
    QStringList words;
    words.reserve(count);
    for (int i = 0; i < count; ++i)
        words << QString(QChar(u'A' + i % 26)) + QStringLiteral("MOT%1").arg(count - i);
    return songe::bench::dictionaryOf(QStringLiteral("big%1").arg(count), words);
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
