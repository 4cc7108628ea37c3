// The measures of the links between entries, and of French typography.
#include "dictionary/contentcorpus.h"

#include <QSet>

namespace songe::contentcheck {
namespace {

// The see-also links of each full entry, by headword, and the headwords something leads to.
struct Graph {
    // Only entries with a see-also link get an out set; a target appears once however often it is
    // linked.
    QHash<QString, QSet<QString>> out;
    // The targets of any link, see-also or redirect, that exist as headwords.
    QSet<QString> linkedTo;
};

Graph graph(const Corpus& corpus)
{
    Graph g;
    for (const Analysed& a : corpus.entries) {
        for (const QString& target : a.links.targets) {
            // Links to the entry itself or to an unknown headword are dropped, so they neither
            // count as returned nor keep an entry from being isolated.
            if (target == a.entry->nom || !corpus.byName.contains(target))
                continue;
            g.linkedTo.insert(target);
            if (a.links.seeAlso)
                g.out[a.entry->nom].insert(target);
        }
    }
    return g;
}

}  // namespace

// Offenders weigh their word count, so the longest entry without a cross reference comes first; 30
// of 40 full entries with one gives 75.
Measure seeAlsoShare(const Corpus& corpus, double)
{
    Measure m;
    int with = 0;
    for (const Analysed& a : corpus.entries) {
        if (a.links.redirect)
            continue;
        if (a.links.seeAlso)
            ++with;
        else
            m.offenders.push_back({QStringLiteral("%1: no cross reference").arg(a.label()), double(a.words)});
    }
    m.figure = percent(with, corpus.fullEntries);
    sortWorstFirst(m.offenders);
    return m;
}

// A see-also link A → B is returned when B's see-also set holds A. A pair linked both ways counts
// as two links, both returned.
Measure linksReturned(const Corpus& corpus, double)
{
    const Graph g = graph(corpus);
    Measure m;
    int links = 0;
    int returned = 0;
    for (const Analysed& a : corpus.entries) {
        const auto out = g.out.constFind(a.entry->nom);
        if (out == g.out.constEnd())
            continue;
        for (const QString& target : *out) {
            ++links;
            if (g.out.value(target).contains(a.entry->nom)) {
                ++returned;
                continue;
            }
            // The lookup always finds the target, since graph() keeps only known headwords.
            const Analysed& t = corpus.entries[std::size_t(corpus.byName.value(target))];
            m.offenders.push_back({QStringLiteral("%1 -> %2: %3 does not lead back").arg(a.entry->nom, t.label(), target),
                                   1});
        }
    }
    // With no links at all, percent() gives 0.
    m.figure = percent(returned, links);
    return m;
}

// An entry is isolated when it has no see-also link out and no link of any kind in. Redirects are
// never offenders, and the figure is a share of the full entries.
Measure isolatedEntries(const Corpus& corpus, double)
{
    const Graph g = graph(corpus);
    Measure m;
    for (const Analysed& a : corpus.entries) {
        if (a.links.redirect || g.out.contains(a.entry->nom) || g.linkedTo.contains(a.entry->nom))
            continue;
        m.offenders.push_back({QStringLiteral("%1: no link in or out").arg(a.label()), 1});
    }
    m.figure = percent(double(m.offenders.size()), corpus.fullEntries);
    return m;
}

// A non-breaking space belongs before : ; ! ? and inside « »; each place without one is an
// offender. "?!" needs it once, and a colon between digits (12:30) none.
Measure frenchTypography(const Corpus& corpus, double)
{
    // Every entry is scanned, redirects too, over its whole text, cross reference included.
    const QChar nbsp(0x00A0);
    Measure m;
    for (const Analysed& a : corpus.entries) {
        const QString& t = a.entry->texte;
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar c = t[i];
            const QChar before = i > 0 ? t[i - 1] : QChar();
            const QChar after = i + 1 < t.size() ? t[i + 1] : QChar();
            bool missing = false;
            if (c == u':' || c == u';' || c == u'!' || c == u'?') {
                const bool doubled = before == u'!' || before == u'?';
                // In "12:30" the colon sits between digits and needs no space.
                const bool clock = c == u':' && before.isDigit() && after.isDigit();
                // The i > 0 test leaves a mark at the very start of the text unflagged. A mark
                // after ! or ? is not flagged either, so "?!" needs the space only before the ?.
                missing = before != nbsp && !doubled && !clock && i > 0;
            } else if (c == QChar(0x00AB)) {
                // « needs the space after it and » needs it before.
                missing = after != nbsp;
            } else if (c == QChar(0x00BB)) {
                missing = before != nbsp;
            }
            if (missing) {
                // The excerpt starts up to 20 characters before the mark and ends 5 after it: with
                // the mark at 50, it covers 30 to 55.
                const qsizetype from = std::max<qsizetype>(0, i - 20);
                m.offenders.push_back({QStringLiteral("%1: no non-breaking space at \"%2\" in \"...%3...\"")
                                           .arg(a.label(), QString(c), t.mid(from, i - from + 6).simplified()),
                                       1});
            }
        }
    }
    // The figure is a plain count, one for each missing space.
    m.figure = double(m.offenders.size());
    return m;
}

}  // namespace songe::contentcheck
