// The measures of voice: how often the text predicts, hedges, repeats itself, and what it must
// not say at all.
#include "dictionary/contentcorpus.h"

#include <QSet>

#include <functional>

namespace songe::contentcheck {
namespace {

// Every sentence the predicate holds for, one offender each.
Measure sentencesWhere(const Corpus& corpus, const std::function<bool(const Sentence&)>& holds)
{
    // The figure is the number of matching sentences. An entry with three such sentences counts
    // three times and appears three times among the offenders, each with weight 1.
    Measure m;
    for (const Analysed& a : corpus.entries) {
        for (const Sentence& s : a.sentences) {
            if (holds(s))
                m.offenders.push_back({QStringLiteral("%1: %2").arg(a.label(), quoted(s.text)), 1});
        }
    }
    m.figure = double(m.offenders.size());
    return m;
}

// How many times the expression matches in the bodies; the entries with most matches first.
Measure occurrences(const Corpus& corpus, const QRegularExpression& regex)
{
    Measure m;
    for (const Analysed& a : corpus.entries) {
        int count = 0;
        // Matches are counted in the body, which is the text without its cross-reference sentence,
        // so a word named after See also does not count. globalMatch finds non-overlapping
        // matches.
        for (auto it = regex.globalMatch(a.links.body); it.hasNext(); it.next())
            ++count;
        if (count > 0)
            m.offenders.push_back({QStringLiteral("%1: %2 times").arg(a.label()).arg(count), double(count)});
        // The figure is the total over all entries, while each offender carries only its own
        // entry's count. Entries with 5, 2 and 1 matches give a figure of 8.
        m.figure += count;
    }
    sortWorstFirst(m.offenders);
    return m;
}

// Collects each entry's case-folded word sequences of the given length inside single sentences and
// counts each sequence once per entry through `seen`. The figure is the most entries that any one
// sequence appears in. Only sequences held by more than `limit` entries become offenders, each
// named with up to three of its headwords.
Measure sequences(const Corpus& corpus, int length, double limit)
{
    // A word is a run of letters or digits, with straight or curly apostrophes allowed between
    // them, so l'eau is one word.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+(?:['’][\\p{L}\\p{N}]+)*"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QHash<QString, QStringList> where;  // sequence → the headwords that hold it
    for (const Analysed& a : corpus.entries) {
        QSet<QString> seen;
        for (const Sentence& s : a.sentences) {
            QStringList words;
            for (auto it = word.globalMatch(s.text); it.hasNext();)
                words << it.next().captured().toCaseFolded();
            // A sentence of six words gives three 4-word sequences, starting at 0, 1 and 2. A
            // sentence shorter than `length` gives none.
            for (qsizetype i = 0; i + length <= words.size(); ++i)
                seen.insert(words.mid(i, length).join(u' '));
        }
        for (const QString& sequence : seen)
            where[sequence] << a.label();
    }
    Measure m;
    for (auto it = where.cbegin(); it != where.cend(); ++it) {
        const auto count = it.value().size();
        m.figure = std::max(m.figure, double(count));
        if (count > limit)
            m.offenders.push_back({QStringLiteral("\"%1\": %2 entries, as %3").arg(it.key()).arg(count)
                                       .arg(it.value().mid(0, 3).join(QStringLiteral(", "))),
                                   double(count)});
    }
    sortWorstFirst(m.offenders);
    return m;
}

}  // namespace

// For each interpretive verb, counts the full entries whose body matches it at least once, as a
// share of all full entries. The figure is the largest share. Every verb is listed, even at zero,
// most widespread first: 700 of 2500 entries gives 28.0 %.
Measure verbEntries(const Corpus& corpus, double)
{
    Measure m;
    for (const Pattern& verb : corpus.words->interpretive) {
        int entries = 0;
        for (const Analysed& a : corpus.entries)
            entries += !a.links.redirect && verb.regex.match(a.links.body).hasMatch();
        const double share = percent(entries, corpus.fullEntries);
        m.figure = std::max(m.figure, share);
        m.offenders.push_back({QStringLiteral("%1: %2 entries (%3 %)").arg(verb.name).arg(entries)
                                   .arg(share, 0, 'f', 1),
                               share});
    }
    sortWorstFirst(m.offenders);
    return m;
}

// The figure is prediction sentences over the sentences of every entry. An offender's weight adds
// here / 100 to its own share to break ties: 2 of 4 weighs 50.02 and 1 of 2 weighs 50.01, so the
// larger entry sorts first.
Measure predictionSentences(const Corpus& corpus, double)
{
    Measure m;
    int sentences = 0;
    int predictions = 0;
    for (const Analysed& a : corpus.entries) {
        int here = 0;
        for (const Sentence& s : a.sentences)
            here += s.prediction;
        sentences += int(a.sentences.size());
        predictions += here;
        if (here > 0)
            m.offenders.push_back({QStringLiteral("%1: %2 of %3 sentences").arg(a.label()).arg(here)
                                       .arg(a.sentences.size()),
                                   percent(here, double(a.sentences.size())) + here / 100.0});
    }
    m.figure = percent(predictions, sentences);
    sortWorstFirst(m.offenders);
    return m;
}

// Only interpretive sentences count. The figure is the hedged share of them, and an offender's
// weight is the number of bare interpretive sentences it holds.
Measure hedgedSentences(const Corpus& corpus, double)
{
    Measure m;
    int interpretive = 0;
    int hedged = 0;
    for (const Analysed& a : corpus.entries) {
        int bare = 0;
        for (const Sentence& s : a.sentences) {
            if (!s.interpretive)
                continue;
            ++interpretive;
            hedged += s.hedged;
            bare += !s.hedged;
        }
        if (bare > 0)
            m.offenders.push_back({QStringLiteral("%1: %2 interpretive sentences without a hedge").arg(a.label())
                                       .arg(bare),
                                   double(bare)});
    }
    m.figure = percent(hedged, interpretive);
    sortWorstFirst(m.offenders);
    return m;
}

Measure fourWordSequences(const Corpus& corpus, double limit)
{
    return sequences(corpus, 4, limit);
}

Measure fiveWordSequences(const Corpus& corpus, double limit)
{
    return sequences(corpus, 5, limit);
}

// Redirects are skipped, so the share is over full entries. An entry of five sentences with four
// predictions has one plain sentence, so it misses the mark of two and weighs 4, its prediction
// sentences.
Measure plainSentences(const Corpus& corpus, double)
{
    Measure m;
    int entries = 0;
    for (const Analysed& a : corpus.entries) {
        if (a.links.redirect)
            continue;
        int plain = 0;
        for (const Sentence& s : a.sentences)
            plain += !s.prediction;
        if (plain >= 2)
            ++entries;
        else
            m.offenders.push_back({QStringLiteral("%1: %2 sentence(s) without a prediction of %3").arg(a.label())
                                       .arg(plain).arg(a.sentences.size()),
                                   double(a.sentences.size() - plain)});
    }
    m.figure = percent(entries, corpus.fullEntries);
    sortWorstFirst(m.offenders);
    return m;
}

// A sentence that names an illness without predicting anything does not count.
Measure illnessOrDeath(const Corpus& corpus, double)
{
    const QRegularExpression& illness = corpus.words->illness;
    return sentencesWhere(corpus, [&](const Sentence& s) { return s.prediction && illness.match(s.text).hasMatch(); });
}

Measure suitors(const Corpus& corpus, double)
{
    const Lexicon& l = *corpus.words;
    // Both patterns must match in the same sentence. A gender in one sentence and a suitor in the
    // next is not an offence.
    return sentencesWhere(corpus, [&](const Sentence& s) {
        return l.gender.match(s.text).hasMatch() && l.suitor.match(s.text).hasMatch();
    });
}

Measure genderAddressed(const Corpus& corpus, double)
{
    const QRegularExpression& gender = corpus.words->gender;
    return sentencesWhere(corpus, [&](const Sentence& s) { return gender.match(s.text).hasMatch(); });
}

Measure announceCount(const Corpus& corpus, double)
{
    return occurrences(corpus, corpus.words->announce);
}

Measure betrayCount(const Corpus& corpus, double)
{
    return occurrences(corpus, corpus.words->betray);
}

Measure reproachCount(const Corpus& corpus, double)
{
    return occurrences(corpus, corpus.words->reproach);
}

// For each match of the verb, gathers the words before it, lower-cased and with curly apostrophes
// made straight, and drops trailing ne and n'. The sentence offends when nothing is left, or when
// the last word is in neither reprocheNoun nor persons. In "Paul ne reproche" the ne goes and
// "paul" is looked up. A sentence that begins with the verb offends at once.
Measure reprocheWithoutPerson(const Corpus& corpus, double)
{
    // The hyphen and the optional trailing apostrophe keep n' and hyphenated words whole, which
    // matches the forms compared below.
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}-]+['’]?"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    const Lexicon& l = *corpus.words;
    return sentencesWhere(corpus, [&](const Sentence& s) {
        for (auto it = l.reprocheVerb.globalMatch(s.text); it.hasNext();) {
            const auto verb = it.next();
            QStringList before;
            for (auto w = word.globalMatch(s.text.left(verb.capturedStart())); w.hasNext();)
                before << w.next().captured().toLower().replace(u'’', u'\'');
            while (!before.isEmpty() && (before.last() == u"ne" || before.last() == u"n'"))
                before.removeLast();
            if (before.isEmpty() || !(l.reprocheNoun.contains(before.last()) || l.persons.contains(before.last())))
                return true;
        }
        return false;
    });
}

Measure annonceQuality(const Corpus& corpus, double)
{
    const QRegularExpression& quality = corpus.words->annonceQuality;
    return sentencesWhere(corpus, [&](const Sentence& s) { return quality.match(s.text).hasMatch(); });
}

Measure advice(const Corpus& corpus, double)
{
    const QRegularExpression& markers = corpus.words->advice;
    return sentencesWhere(corpus, [&](const Sentence& s) { return markers.match(s.text).hasMatch(); });
}

}  // namespace songe::contentcheck
