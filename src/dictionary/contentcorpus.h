#pragma once

#include "dictionary/contentcheck.h"
#include "dictionary/dictionarysource.h"
#include "shell/language.h"

#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The dictionary cut into what the content rules measure: entries, their sentences and links,
// and the words of each language that mark a voice (prediction, hedge, advice...).
namespace songe::contentcheck {

struct Pattern {
    QString name;
    QRegularExpression regex;
};

// Every expression is case-insensitive and matches whole words; one that does not apply to the
// language is left empty (it matches nothing).
struct Lexicon {
    std::vector<Pattern> interpretive;  // each verb with all its forms
    QRegularExpression prediction;
    QRegularExpression hedge;
    QRegularExpression illness;
    QRegularExpression gender;
    QRegularExpression suitor;
    QRegularExpression advice;
    QRegularExpression announce;
    QRegularExpression betray;
    QRegularExpression reproach;
    QRegularExpression reprocheVerb;     // French "reprocher", to look at who reproaches
    QStringList reprocheNoun;            // words before "reproche" that make it a noun
    QStringList persons;                 // words before "reproche" that name a person
    QRegularExpression annonceQuality;   // "annonce la vanité": a quality, not a prediction
};
const Lexicon& lexicon(Language language);

struct Sentence {
    QString text;
    bool interpretive = false;
    bool prediction = false;
    bool hedged = false;
};

struct Analysed {
    const dictionarysource::Entry* entry = nullptr;
    dictionarysource::Links links;
    int words = 0;
    std::vector<Sentence> sentences;  // of the body, the cross-reference sentence apart
    QString label() const;            // "HEADWORD (file:line)"
};

struct Corpus {
    Language language = Language::French;
    const Lexicon* words = nullptr;
    std::vector<Analysed> entries;
    QHash<QString, int> byName;  // headword → index in entries
    std::optional<QStringList> common;
    int fullEntries = 0;  // the entries that are not redirects
};

Corpus analyse(const std::vector<dictionarysource::Entry>& entries, Language language,
               const std::optional<QStringList>& common);

// Whitespace-separated words; a non-breaking space separates too, so that typography does not
// change a count.
int wordCount(const QString& text);

double percent(double part, double whole);
void sortWorstFirst(std::vector<Offender>& offenders);
// The sentence in double quotes, shortened for a report.
QString quoted(const QString& sentence);

// The measures of the rules' table, by family.
Measure wordsMin(const Corpus& corpus, double limit);
Measure wordsMax(const Corpus& corpus, double limit);
Measure redirectShare(const Corpus& corpus, double limit);
Measure fullEntries(const Corpus& corpus, double limit);
Measure commonWords(const Corpus& corpus, double limit);

Measure verbEntries(const Corpus& corpus, double limit);
Measure predictionSentences(const Corpus& corpus, double limit);
Measure hedgedSentences(const Corpus& corpus, double limit);
Measure fourWordSequences(const Corpus& corpus, double limit);
Measure fiveWordSequences(const Corpus& corpus, double limit);
Measure plainSentences(const Corpus& corpus, double limit);
Measure illnessOrDeath(const Corpus& corpus, double limit);
Measure suitors(const Corpus& corpus, double limit);
Measure genderAddressed(const Corpus& corpus, double limit);
Measure announceCount(const Corpus& corpus, double limit);
Measure betrayCount(const Corpus& corpus, double limit);
Measure reproachCount(const Corpus& corpus, double limit);
Measure reprocheWithoutPerson(const Corpus& corpus, double limit);
Measure annonceQuality(const Corpus& corpus, double limit);
Measure advice(const Corpus& corpus, double limit);

Measure seeAlsoShare(const Corpus& corpus, double limit);
Measure linksReturned(const Corpus& corpus, double limit);
Measure isolatedEntries(const Corpus& corpus, double limit);
Measure frenchTypography(const Corpus& corpus, double limit);

}  // namespace songe::contentcheck
