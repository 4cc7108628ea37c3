#pragma once

#include "dictionary/dictionarysource.h"
#include "shell/expected.h"
#include "shell/language.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The measured rules of the shipped dictionaries (voice, length, links, typography): each gives
// one figure for the whole dictionary, compared with its threshold in `rules()`. A rule the text
// already meets is enforced and fails the build when broken; the others only warn, so that the
// text can be brought up to them in steps.
namespace songe::contentcheck {

enum class Bound { AtLeast, AtMost };
enum class Unit { Count, Percent };

struct Threshold {
    double value = 0;
    bool enforced = false;
};

struct Offender {
    QString text;  // "HEADWORD (file:line): detail", or a word or sequence with its count
    double weight = 0;  // the worst first
};

struct Measure {
    double figure = 0;
    std::vector<Offender> offenders;
};

struct Corpus;
// `limit`: the threshold, for the measures whose offenders are the entries past it.
using MeasureFunction = Measure (*)(const Corpus&, double limit);

struct Rule {
    const char* id;
    const char* what;
    Bound bound;
    Unit unit;
    std::optional<Threshold> french;  // empty: the rule does not apply to that language
    std::optional<Threshold> english;
    MeasureFunction measure;
};

// The table of rules and thresholds of both languages.
const std::vector<Rule>& rules();

struct Result {
    const Rule* rule = nullptr;
    Threshold threshold;
    Measure measure;
    bool met = true;
    bool measured = true;  // false: its input is missing (no list of common symbols)
};

struct Report {
    Language language = Language::French;
    std::vector<Result> results;
    bool failed() const;  // an enforced rule is not met
};

// `common`: the most looked-up headwords, when the dictionary has such a list.
Report run(const std::vector<dictionarysource::Entry>& entries, Language language,
           const std::optional<QStringList>& common = std::nullopt);
// The same against another table of rules.
Report run(const std::vector<dictionarysource::Entry>& entries, Language language,
           const std::optional<QStringList>& common, const std::vector<Rule>& table);

// One paragraph a rule: its figure, its threshold, and at most `offenders` of its worst
// offenders (all of them when negative).
QString format(const Report& report, int offenders);

// The headwords of a list of common symbols: one a line, `#` starting a comment.
Expected<QStringList> readCommonList(const QString& file);

}  // namespace songe::contentcheck
