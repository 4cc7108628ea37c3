#include "dictionary/crossreference.h"

#include <QList>

#include <algorithm>

namespace songe::crossreference {
namespace {

struct Span {
    qsizetype begin;
    qsizetype end;  // one past the last character
    bool operator==(const Span&) const = default;
};

bool isCapital(QChar c)
{
    return c.isLetter() && c.isUpper();
}

// Words of a headword are joined by one space or one hyphen ("HOT-AIR BALLOON").
bool isJoiner(QChar c)
{
    return c == u' ' || c == u'-';
}

Span wordAt(const QString& text, qsizetype i)
{
    Span word{i, i};
    while (word.begin > 0 && isCapital(text[word.begin - 1]))
        --word.begin;
    while (word.end < text.size() && isCapital(text[word.end]))
        ++word.end;
    return word;
}

// The capital words joined to `clicked`, in text order.
QList<Span> runAround(const QString& text, Span clicked)
{
    QList<Span> run{clicked};
    for (Span w = clicked; w.begin >= 2 && isJoiner(text[w.begin - 1]) && isCapital(text[w.begin - 2]);) {
        w = wordAt(text, w.begin - 2);
        run.prepend(w);
    }
    for (Span w = clicked; w.end + 1 < text.size() && isJoiner(text[w.end]) && isCapital(text[w.end + 1]);) {
        w = wordAt(text, w.end + 1);
        run.append(w);
    }
    return run;
}

// A capital word is at least two letters, or one letter standing alone in the run.
bool isCapitalWord(const QString& text, Span word)
{
    if (word.end - word.begin >= 2)
        return true;
    const bool lowerBefore = word.begin > 0 && text[word.begin - 1].isLower();
    const bool lowerAfter = word.end < text.size() && text[word.end].isLower();
    return !lowerBefore && !lowerAfter;
}

}  // namespace

QStringList candidatesAt(const QString& text, qsizetype position)
{
    if (position < 0 || position > text.size())
        return {};
    // A click just past a word's last letter still means that word.
    qsizetype at = position;
    if (at == text.size() || !isCapital(text[at])) {
        if (at == 0 || !isCapital(text[at - 1]))
            return {};
        --at;
    }
    const Span clicked = wordAt(text, at);
    if (!isCapitalWord(text, clicked))
        return {};
    const QList<Span> run = runAround(text, clicked);
    const qsizetype k = run.indexOf(clicked);

    QStringList candidates;
    for (qsizetype length = run.size(); length >= 1; --length) {
        for (qsizetype first = std::max<qsizetype>(0, k - length + 1); first <= k && first + length <= run.size(); ++first)
            candidates << text.mid(run[first].begin, run[first + length - 1].end - run[first].begin);
    }
    return candidates;
}

}  // namespace songe::crossreference
