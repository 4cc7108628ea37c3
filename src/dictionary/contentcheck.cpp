/*
 * Runs a table of content rules over the dictionary's entries and turns the outcome into a text
 * report. `run` cuts the entries into a Corpus once. For each rule it then picks the threshold of
 * the report's language, leaves out rules that have none, and calls the rule's measure with that
 * threshold as its limit. `format` prints one status line per result, followed by its worst
 * offenders. `Report::failed` decides the outcome from enforced, measured rules alone.
 */
#include "dictionary/contentcheck.h"

#include "dictionary/contentcorpus.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace songe::contentcheck {
namespace {

// Both sides are rounded to one decimal before the comparison: a measured 79.96 against an
// at-least threshold of 80 becomes 80.0 >= 80.0 and passes, though the raw figure is below.
bool meets(Bound bound, double figure, double threshold)
{
    // Figures are rounded as they are printed, so that a rule never fails on a figure that reads as met.
    const double shown = std::round(figure * 10) / 10;
    return bound == Bound::AtLeast ? shown >= std::round(threshold * 10) / 10 : shown <= std::round(threshold * 10) / 10;
}

// Percents keep one decimal and a space before the sign (12.5 gives "12.5 %"); counts print as
// whole numbers, so 3.0 gives "3".
QString number(double value, Unit unit)
{
    return unit == Unit::Percent ? QStringLiteral("%1 %").arg(value, 0, 'f', 1) : QString::number(value, 'f', 0);
}

}  // namespace

// A skipped rule or a warning-only rule never fails the report, however far it is from its
// threshold.
bool Report::failed() const
{
    return std::any_of(results.begin(), results.end(),
                       [](const Result& r) { return r.measured && r.threshold.enforced && !r.met; });
}

Report run(const std::vector<dictionarysource::Entry>& entries, Language language,
           const std::optional<QStringList>& common)
{
    // Measures against the shipped table from `rules()`.
    return run(entries, language, common, rules());
}

Report run(const std::vector<dictionarysource::Entry>& entries, Language language,
           const std::optional<QStringList>& common, const std::vector<Rule>& table)
{
    // The corpus is built once and every rule's measure reads the same one, so sentences and links
    // are cut a single time per run.
    const Corpus corpus = analyse(entries, language, common);
    Report report;
    report.language = language;
    for (const Rule& rule : table) {
        // A rule without a threshold for this language is left out of the report, not listed as
        // skipped.
        const std::optional<Threshold>& threshold = language == Language::French ? rule.french : rule.english;
        if (!threshold)
            continue;
        // Starts as met and measured; a skipped rule keeps an empty measure and stays met.
        Result result{&rule, *threshold, {}, true, true};
        // Compares function pointers, so only a rule whose measure is `commonWords` is skipped for
        // a missing list.
        if (rule.measure == commonWords && !common) {
            result.measured = false;
        } else {
            result.measure = rule.measure(corpus, threshold->value);
            result.met = meets(rule.bound, result.measure.figure, threshold->value);
        }
        report.results.push_back(std::move(result));
    }
    return report;
}

QString format(const Report& report, int offenders)
{
    QStringList lines;
    for (const Result& r : report.results) {
        // A skipped rule reads "skipped" before its result is looked at; an unmet rule reads
        // FAILED when enforced and WARNING otherwise.
        const QString status = !r.measured ? QStringLiteral("skipped")
                             : r.met       ? QStringLiteral("ok")
                             : r.threshold.enforced ? QStringLiteral("FAILED")
                                                    : QStringLiteral("WARNING");
        const QString limit = QStringLiteral("%1 %2, %3")
                                  .arg(r.rule->bound == Bound::AtLeast ? QStringLiteral("at least")
                                                                       : QStringLiteral("at most"),
                                       number(r.threshold.value, r.rule->unit),
                                       r.threshold.enforced ? QStringLiteral("enforced") : QStringLiteral("warning"));
        if (!r.measured) {
            // `arg(status, 8)` right-aligns the status in eight columns so that the rule ids line
            // up, e.g. " skipped" and "      ok".
            lines << QStringLiteral("%1 %2: no list given (%3)").arg(status, 8).arg(QLatin1String(r.rule->id), limit);
            continue;
        }
        lines << QStringLiteral("%1 %2: %3 %4 (%5)")
                     .arg(status, 8)
                     .arg(QLatin1String(r.rule->id), QString::fromUtf8(r.rule->what),
                          number(r.measure.figure, r.rule->unit), limit);
        const auto& all = r.measure.offenders;
        // A negative `offenders` prints every offender. With a limit of 3 and 10 offenders, 3
        // lines are printed, then "... and 7 more".
        const std::size_t shown = offenders < 0 ? all.size() : std::min(all.size(), std::size_t(offenders));
        for (std::size_t i = 0; i < shown; ++i)
            lines << QStringLiteral("           ") + all[i].text;
        if (shown < all.size())
            lines << QStringLiteral("           ... and %1 more").arg(all.size() - shown);
    }
    return lines.join(u'\n');
}

// Lines are trimmed before the `#` test, so an indented comment is skipped too and CRLF endings
// lose their carriage return; an unreadable file gives a Failure naming the file and the reason.
Expected<QStringList> readCommonList(const QString& file)
{
    QFile list(file);
    if (!list.open(QIODevice::ReadOnly))
        return Failure{QStringLiteral("%1: cannot read: %2").arg(file, list.errorString())};
    QStringList names;
    for (const QString& raw : QString::fromUtf8(list.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            names << line;
    }
    return names;
}

}  // namespace songe::contentcheck
