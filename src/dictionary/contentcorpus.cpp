/*
 * Builds the Corpus that the content measures read, and holds shared helpers plus the length,
 * redirect and common-list measures. `analyse` stores one Analysed per entry, in input order. Each
 * holds its links, its word count and the body's sentences, flagged against the language's
 * Lexicon. `byName` maps each headword to its index in that vector. The measures walk the corpus
 * and skip redirects where a rule is about full entries. They collect offenders with a weight and
 * sort them so that the highest weight comes first.
 */
#include "dictionary/contentcorpus.h"

#include <algorithm>
#include <limits>

namespace songe::contentcheck {

QString Analysed::label() const
{
    return QStringLiteral("%1 (%2:%3)").arg(entry->nom, entry->file).arg(entry->line);
}

int wordCount(const QString& text)
{
    static const QRegularExpression space(QStringLiteral("[\\s\\x{00A0}]+"));
    return int(text.split(space, Qt::SkipEmptyParts).size());
}

double percent(double part, double whole)
{
    // An empty whole gives 0 rather than a division by zero, as for a corpus without full entries.
    return whole > 0 ? 100.0 * part / whole : 0.0;
}

QString quoted(const QString& sentence)
{
    const QString simple = sentence.simplified();
    // A sentence over 90 characters keeps its first 87 followed by three dots, so the text inside
    // the quotes is at most 90 characters.
    return QStringLiteral("\"%1\"").arg(simple.size() > 90 ? simple.left(87) + QStringLiteral("...") : simple);
}

Corpus analyse(const std::vector<dictionarysource::Entry>& entries, Language language,
               const std::optional<QStringList>& common)
{
    // A sentence ends at whitespace that follows . ! or ?, the punctuation staying with the
    // sentence, or at a CRLF line break.
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+|\\r\\n"));
    Corpus corpus;
    corpus.language = language;
    corpus.words = &lexicon(language);
    corpus.common = common;
    for (const dictionarysource::Entry& e : entries) {
        Analysed a;
        // Points into the caller's vector, which must outlive the corpus and must not be resized
        // while the corpus is used.
        a.entry = &e;
        a.links = dictionarysource::links(e.texte, language);
        a.words = wordCount(e.texte);
        // Only the body returned by `links` is split, so the cross-reference sentence is not
        // flagged as interpretive, predictive or hedged.
        for (const QString& raw : a.links.body.split(sentenceEnd, Qt::SkipEmptyParts)) {
            Sentence s{raw.simplified()};
            if (s.text.isEmpty())
                continue;
            // A sentence is interpretive when any verb pattern matches. Prediction and hedge are
            // each a single combined expression.
            s.interpretive = std::any_of(corpus.words->interpretive.begin(), corpus.words->interpretive.end(),
                                         [&](const Pattern& p) { return p.regex.match(s.text).hasMatch(); });
            s.prediction = corpus.words->prediction.match(s.text).hasMatch();
            s.hedged = corpus.words->hedge.match(s.text).hasMatch();
            a.sentences.push_back(std::move(s));
        }
        if (!a.links.redirect)
            ++corpus.fullEntries;
        // A duplicate headword replaces the earlier mapping, so a lookup by name reaches the last
        // entry with that name.
        corpus.byName.insert(e.nom, int(corpus.entries.size()));
        corpus.entries.push_back(std::move(a));
    }
    return corpus;
}

void sortWorstFirst(std::vector<Offender>& offenders)
{
    // The stable sort keeps offenders of equal weight in corpus order.
    std::stable_sort(offenders.begin(), offenders.end(),
                     [](const Offender& a, const Offender& b) { return a.weight > b.weight; });
}

// Offenders weigh minus their word count, so the shortest entry sorts first.
Measure wordsMin(const Corpus& corpus, double limit)
{
    Measure m;
    int fewest = std::numeric_limits<int>::max();
    for (const Analysed& a : corpus.entries) {
        if (a.links.redirect)
            continue;
        fewest = std::min(fewest, a.words);
        if (a.words < limit)
            m.offenders.push_back({QStringLiteral("%1: %2 words").arg(a.label()).arg(a.words), -double(a.words)});
    }
    // A corpus without full entries reports 0 instead of the INT_MAX start value.
    m.figure = corpus.fullEntries == 0 ? 0 : fewest;
    sortWorstFirst(m.offenders);
    return m;
}

Measure wordsMax(const Corpus& corpus, double limit)
{
    Measure m;
    for (const Analysed& a : corpus.entries) {
        if (a.links.redirect)
            continue;
        // The figure starts at 0, so a corpus of redirects only reports 0.
        m.figure = std::max(m.figure, double(a.words));
        if (a.words > limit)
            m.offenders.push_back({QStringLiteral("%1: %2 words").arg(a.label()).arg(a.words), double(a.words)});
    }
    sortWorstFirst(m.offenders);
    return m;
}

// The limit is unused. Offenders keep the default weight 0 and stay in corpus order, unsorted.
Measure redirectShare(const Corpus& corpus, double)
{
    Measure m;
    for (const Analysed& a : corpus.entries) {
        if (a.links.redirect)
            m.offenders.push_back({QStringLiteral("%1: redirect to %2").arg(a.label(), a.links.targets.join(u','))});
    }
    // A share of all entries, redirects included: 5 redirects among 200 entries gives 2.5.
    m.figure = percent(double(m.offenders.size()), double(corpus.entries.size()));
    return m;
}

Measure fullEntries(const Corpus& corpus, double)
{
    // No offenders: the figure is the count of non-redirect entries.
    return {double(corpus.fullEntries), {}};
}

// The figure is the fewest words among the listed headwords. A redirect counts as 0 words, and a
// headword missing from the dictionary sets the minimum to 0. A missing headword weighs 1e9, so it
// sorts ahead of any short entry, whose weight is minus its word count.
Measure commonWords(const Corpus& corpus, double limit)
{
    Measure m;
    if (!corpus.common)
        return m;
    int fewest = std::numeric_limits<int>::max();
    for (const QString& name : *corpus.common) {
        const auto found = corpus.byName.constFind(name);
        if (found == corpus.byName.constEnd()) {
            fewest = 0;
            m.offenders.push_back({QStringLiteral("%1: no such headword").arg(name), 1e9});
            continue;
        }
        const Analysed& a = corpus.entries[std::size_t(*found)];
        const int words = a.links.redirect ? 0 : a.words;
        fewest = std::min(fewest, words);
        if (words < limit)
            m.offenders.push_back({QStringLiteral("%1: %2").arg(a.label(), a.links.redirect
                                                                             ? QStringLiteral("a redirect")
                                                                             : QStringLiteral("%1 words").arg(words)),
                               -double(words)});
    }
    // An empty list gives 0 rather than INT_MAX.
    m.figure = corpus.common->isEmpty() ? 0 : fewest;
    sortWorstFirst(m.offenders);
    return m;
}

}  // namespace songe::contentcheck
