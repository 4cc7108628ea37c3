/*
 * Times two steps on the same kind of word list: sorting a shuffled list with Donnees::TrieMots,
 * and listing every word of a dictionary built from that list. shuffledWords makes the words, and
 * wordDictionary hands them with a name to bench::dictionaryOf. Each word is its first letter (A
 * to E, from i % 5), then "MOT" and its index, so i = 7 gives "CMOT7"; the index keeps every word
 * distinct.
 */
#include "benchdictionary.h"
#include "dictionary/dictionarystore.h"
#include "dictionary/donnees.h"
#include "dictionary/wordlists.h"

#include <algorithm>
#include <random>

#include <benchmark/benchmark.h>

namespace {

// `count` distinct words in a fixed shuffled order, most of them under few letters so that
// single letters are large.
QStringList shuffledWords(int count)
{
    QStringList words;
    words.reserve(count);
    for (int i = 0; i < count; ++i)
        words << QString(QChar(u'A' + i % 5)) + QStringLiteral("MOT%1").arg(i);
    // The seed fixes the order for one standard library, but std::shuffle's steps are not set by
    // the standard, so another library may give another order.
    std::shuffle(words.begin(), words.end(), std::mt19937(42));
    return words;
}

QString wordDictionary(int count)
{
    return songe::bench::dictionaryOf(QStringLiteral("words%1").arg(count), shuffledWords(count));
}

void BM_TrieMots(benchmark::State& state)
{
    const QStringList words = shuffledWords(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        QStringList tabMots = words;
        // The copy shares its data with `words` until it is written, so detach copies it here
        // while timing is paused; otherwise the sort's first write would copy inside the timed
        // part.
        tabMots.detach();
        state.ResumeTiming();
        // The bounds 0 and size - 1 cover the whole list.
        songe::Donnees::TrieMots(tabMots, 0, tabMots.size() - 1);
        benchmark::DoNotOptimize(tabMots);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TrieMots)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_AllWords(benchmark::State& state)
{
    auto store = songe::DictionaryStore::open(wordDictionary(int(state.range(0))));
    if (!store)
        std::abort();
    for (auto _ : state) {
        // `store` is the result of open, and it holds a pointer, so `**store` reaches the store
        // itself.
        auto listing = songe::wordlists::allWords(**store);
        benchmark::DoNotOptimize(listing);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AllWords)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
