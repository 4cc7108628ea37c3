// Each action of the dictionary window through the functions the window calls, on generated
// dictionaries of 1 000, 100 000 and 1 000 000 words. The files stay in the system's file
// cache between iterations (warm cache); each benchmark opens its store once, so SQLite's own
// cache is warm after the first iteration as well.
#include "benchdictionary.h"
#include "dictionary/wordlistmodel.h"
#include "dictionary/wordlists.h"
#include "shell/textfile.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

using namespace songe;

const DictionaryStore& storeOf(benchmark::State& state)
{
    static std::map<int, std::unique_ptr<DictionaryStore>> stores;
    auto& store = stores[int(state.range(0))];
    if (!store) {
        auto opened = DictionaryStore::open(bench::realisticDictionary(int(state.range(0))));
        if (!opened) {
            state.SkipWithError(qPrintable(opened.error()));
            std::abort();
        }
        store = std::move(*opened);
    }
    return *store;
}

// The display of a word: Text2's text, written to Texte.txt as the window does.
void display(const QString& word, const QString& interpretation)
{
    const QString shown = wordlists::displayedText(word, interpretation);
    if (!textfile::replaceWithLine(QDir(bench::dataDir()).filePath(QStringLiteral("Texte.txt")), shown))
        std::abort();
}

// The list of all words: the listing, the list box's model filled with it, then cleared as
// the next command does.
void BM_AllWords(benchmark::State& state)
{
    const DictionaryStore& store = storeOf(state);
    WordListModel model;
    for (auto _ : state) {
        wordlists::Listing listing = wordlists::allWords(store);
        model.setWords(std::move(listing.words));
        model.setWords(WordList());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AllWords)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The list box's model alone: taking the words of all words, then letting them go.
void BM_ListModelFillAndClear(benchmark::State& state)
{
    const DictionaryStore& store = storeOf(state);
    WordListModel model;
    for (auto _ : state) {
        state.PauseTiming();
        wordlists::Listing listing = wordlists::allWords(store);
        state.ResumeTiming();
        model.setWords(std::move(listing.words));
        model.setWords(WordList());
    }
}
BENCHMARK(BM_ListModelFillAndClear)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest letter, "C".
void BM_OneLetter(benchmark::State& state)
{
    const DictionaryStore& store = storeOf(state);
    WordListModel model;
    for (auto _ : state) {
        auto listing = wordlists::letterWords(store, QStringLiteral("C"));
        model.setWords(std::move(listing->words));
    }
}
BENCHMARK(BM_OneLetter)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Enter in the search box with a beginning that many words share.
void BM_Search(benchmark::State& state)
{
    const DictionaryStore& store = storeOf(state);
    WordListModel model;
    qsizetype matches = 0;
    for (auto _ : state) {
        auto found = wordlists::wordsStartingWith(store, bench::commonPrefix());
        matches = found->words.size();
        WordList list;
        for (const QString& word : found->words)
            list.append(word);
        model.setWords(std::move(list));
    }
    state.counters["matches"] = double(matches);
}
BENCHMARK(BM_Search)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// Enter with a whole word: one match, shown at once and written to Texte.txt.
void BM_SearchOneMatch(benchmark::State& state)
{
    const DictionaryStore& store = storeOf(state);
    const QString word = bench::uniqueWord(int(state.range(0)));
    for (auto _ : state) {
        auto found = wordlists::wordsStartingWith(store, word);
        if (found->words.size() != 1 || !found->interpretation) {
            state.SkipWithError("the word is not a single match");
            break;
        }
        display(word, *found->interpretation);
    }
}
BENCHMARK(BM_SearchOneMatch)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A pick in a list: the lookup, the display and Texte.txt.
void BM_Pick(benchmark::State& state)
{
    const DictionaryStore& store = storeOf(state);
    const QString word = bench::uniqueWord(int(state.range(0)));
    for (auto _ : state) {
        auto found = wordlists::interpretationOf(store, word);
        if (!found || !*found) {
            state.SkipWithError("the word is not found");
            break;
        }
        display(word, **found);
    }
}
BENCHMARK(BM_Pick)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The lookup of a pick alone, without the display and its file.
void BM_Lookup(benchmark::State& state)
{
    const DictionaryStore& store = storeOf(state);
    const QString word = bench::uniqueWord(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(wordlists::interpretationOf(store, word));
}
BENCHMARK(BM_Lookup)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same listing of all words by the sqlite3 command-line shell, on the same file.
void BM_Sqlite3ShellAllWords(benchmark::State& state)
{
    const QString file = bench::realisticDictionary(int(state.range(0)));
    const QString script = QDir(bench::dataDir()).filePath(QStringLiteral("allwords.sql"));
    QString queries;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter)
        queries += QStringLiteral("SELECT Nom FROM Mots WHERE Alpha = '%1' ORDER BY Nom;\n").arg(QChar(letter));
    if (!textfile::replace(script, queries.toUtf8()))
        std::abort();
    const QByteArray command = QStringLiteral("sqlite3 -readonly '%1' < '%2' > /dev/null").arg(file, script).toUtf8();
    rusage before{};
    getrusage(RUSAGE_CHILDREN, &before);
    for (auto _ : state) {
        if (std::system(command.constData()) != 0) {
            state.SkipWithError("the sqlite3 shell failed (is the package sqlite3 installed?)");
            break;
        }
    }
    // The shell's own processor time, to compare with ours on a machine others load as well.
    rusage after{};
    getrusage(RUSAGE_CHILDREN, &after);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    const double cpu = seconds(after.ru_utime) + seconds(after.ru_stime) - seconds(before.ru_utime) - seconds(before.ru_stime);
    state.counters["shell_cpu_ms"] = cpu * 1000 / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
BENCHMARK(BM_Sqlite3ShellAllWords)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
