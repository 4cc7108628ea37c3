/*
 * Tests contentcheck against small hand-built dictionaries. Most checks are table rows:
 * expectCases runs contentcheck::run on a row's entries for one language and an optional
 * common-word list, finds the rule's result by id, and checks its figure and whether it was met.
 * When a row names one, it also checks that some offender text contains it. Helpers build entries,
 * sentences of distinct words, and many numbered entries sharing one text, which lets rows reach
 * count thresholds. Other tests cover the language split of rules, enforced versus warning rules
 * with report formatting, the rule table's shape and reading a common list file.
 */
#include "dictionary/contentcheck.h"
#include "support/fixture.h"
#include "support/printto.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace songe {
namespace {

using contentcheck::Report;
using contentcheck::Result;
using dictionarysource::Entry;

Entry entry(const QString& nom, const QString& texte, int line = 1)
{
    // The first field is the headword's first letter; file "f" and the line number give offenders
    // their "NAME (f:line)" form.
    return {nom.left(1), nom, texte, QStringLiteral("f"), line};
}

// `words` distinct words in one sentence.
QString prose(const QString& seed, int words)
{
    QStringList out;
    // Each word is the seed plus its index, so prose("a", 3) is "a0 a1 a2." and no word repeats.
    for (int i = 0; i < words; ++i)
        out << seed + QString::number(i);
    return out.join(u' ') + u'.';
}

// `count` entries whose text is `text` with %1 replaced by the entry's number.
std::vector<Entry> many(int count, const QString& text)
{
    std::vector<Entry> out;
    for (int i = 0; i < count; ++i)
        out.push_back(entry(QStringLiteral("MOT%1").arg(QChar(u'A' + i / 26)) + QChar(u'A' + i % 26), text.arg(i), i + 1));
    return out;
}

std::vector<Entry> operator+(std::vector<Entry> a, const std::vector<Entry>& b)
{
    // a is taken by value, so neither operand changes.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Result* resultOf(const Report& report, const QString& id)
{
    for (const Result& r : report.results) {
        // Returns nullptr when the report holds no rule of that id, such as a rule of the other
        // language.
        if (QLatin1String(r.rule->id) == id)
            return &r;
    }
    return nullptr;
}

struct Case {
    const char* name;
    Language language;
    std::vector<Entry> entries;
    const char* rule;
    // The measured figure, compared within 0.05 so that percentages such as 66.7 for two of three
    // match.
    double figure;
    bool met;
    const char* offender = "";  // a text one offender holds, when the case names one
    // std::nullopt runs the check without a common list.
    std::optional<QStringList> common = std::nullopt;
};

void expectCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        const Report report = contentcheck::run(c.entries, c.language, c.common);
        const Result* r = resultOf(report, QLatin1String(c.rule));
        // ASSERT returns from expectCases, so a missing rule also stops the remaining rows.
        ASSERT_NE(r, nullptr) << c.name;
        EXPECT_NEAR(r->measure.figure, c.figure, 0.05) << c.name;
        EXPECT_EQ(r->met, c.met) << c.name;
        // An empty offender skips the offender check.
        if (QByteArray(c.offender).isEmpty())
            continue;
        QStringList offenders;
        for (const auto& o : r->measure.offenders)
            offenders << o.text;
        // The offenders are joined, so a row may name a piece of any one of them.
        EXPECT_TRUE(offenders.join(u'\n').contains(QString::fromUtf8(c.offender)))
            << c.name << ": " << offenders.join(u'\n').toStdString();
    }
}

constexpr Language fr = Language::French;
constexpr Language en = Language::English;

TEST(ContentCheck, LengthRedirectsAndCommonSymbols)
{
    // Forty-five words puts MOURIR inside the length bounds, while MORT only redirects to it.
    const Entry mourir = entry("MOURIR", prose("m", 45), 7);
    const Entry mort = entry("MORT", "Voir : MOURIR.", 8);
    // The rows pin the bounds: 220 words passes words-max and 221 fails, 39 fails words-min, and a
    // common headword needs at least 110 words. Redirects are left out of length, so with MORT
    // present the fewest words is still 45. One redirect in two entries gives 50 %, past the 15 %
    // limit.
    expectCases({
        {"220 words is long enough", fr, {entry("A", prose("a", 220))}, "words-max", 220, true},
        {"221 words is too long", fr, {entry("A", prose("a", 221))}, "words-max", 221, false, "A (f:1): 221 words"},
        {"39 words is too short", fr, {entry("A", prose("a", 39))}, "words-min", 39, false, "39 words"},
        {"a redirect is exempt from length", fr, {mourir, mort}, "words-min", 45, true},
        {"a non-breaking space in a redirect", fr, {mourir, entry("MORT", QStringLiteral("Voir\u00A0: MOURIR."))},
         "words-min", 45, true},
        {"a redirect is not a full entry", fr, {mourir, mort}, "full-entries", 1, false},
        {"redirects past 15 %", fr, {mourir, mort}, "redirects", 50, false, "MORT (f:8): redirect to MOURIR"},
        {"English redirect", en, {entry("DYING", prose("d", 45)), entry("DEATH", "See: DYING.")}, "redirects", 50, false},
        {"common symbol long enough", fr, {entry("A", prose("a", 110))}, "common-words", 110, true, "", QStringList{"A"}},
        {"common symbol too short", fr, {entry("A", prose("a", 109))}, "common-words", 109, false, "A (f:1): 109 words",
         QStringList{"A"}},
        {"common symbol missing", fr, {entry("A", prose("a", 120))}, "common-words", 0, false, "ZEBRE: no such headword",
         QStringList{"A", "ZEBRE"}},
        {"common symbol is a redirect", fr, {mourir, mort}, "common-words", 0, false, "MORT (f:8): a redirect",
         QStringList{"MORT"}},
    });
    // Without a list the rule is not measured, and so cannot fail.
    const Report report = contentcheck::run({mourir}, fr);
    ASSERT_NE(resultOf(report, "common-words"), nullptr);
    EXPECT_FALSE(resultOf(report, "common-words")->measured);
}

TEST(ContentCheck, Voice)
{
    // Each entry's number sits in the first word, so the texts differ while "chat noir du voisin"
    // repeats in every one.
    const QString twentySix = QStringLiteral("Mot%1 le chat noir du voisin dort.");
    // Pairs of rows straddle each threshold. A verb in two of three entries (66.7 %) fails and in
    // one (33.3 %) passes. "foretold" counts under foretell. A four-word sequence fails in 26
    // entries and passes in 25. The five-word sequence counts once per entry, whatever its case,
    // for 6 + 5 = 11. Eleven lines to a gender fail and ten pass.
    expectCases({
        {"verb in two entries of three", fr,
         {entry("A", "Le chat annonce un retard."), entry("B", "Le chien annonçait une visite."), entry("C", "Rien.")},
         "verb-entries", 66.7, false, "annonce: 2 entries"},
        {"verb in one entry of three", fr,
         {entry("A", "Le chat annonce un retard."), entry("B", "Un chien."), entry("C", "Rien.")}, "verb-entries", 33.3, true},
        {"English inflected verb", en, {entry("A", "It foretold a storm."), entry("B", "A dog.")}, "verb-entries", 50, false,
         "foretell: 1 entries"},
        {"a quarter of sentences predict", fr, {entry("A", "Le chat promet un voyage. Il dort. La nuit tombe. Le vent.")},
         "prediction-sentences", 25, true},
        {"half of sentences predict", fr, {entry("A", "Le chat promet un voyage. Il dort. On met en garde. Le vent.")},
         "prediction-sentences", 50, false, "A (f:1): 2 of 4 sentences"},
        {"a third hedged", fr,
         {entry("A", "Le chat annonce souvent un retard. Le chien signale une visite. Le corbeau présage un départ.")},
         "hedged", 33.3, true},
        {"none hedged", en, {entry("A", "A cat announces a delay. A dog reveals a visit.")}, "hedged", 0, false,
         "2 interpretive sentences without a hedge"},
        {"English hedge", en, {entry("A", "Folk tradition says a cat announces a delay. A dog may reveal a visit.")},
         "hedged", 100, true},
        {"4-word sequence in 26 entries", fr, many(26, twentySix), "four-words", 26, false, "\"chat noir du voisin\": 26 entries"},
        {"4-word sequence in 25 entries", fr, many(25, twentySix), "four-words", 25, true},
        {"5-word sequence, case folded, once an entry", fr,
         many(6, "Mot%1 le chat noir du voisin. Le chat noir du voisin.")
             + many(5, "Mot%1 LE CHAT NOIR DU VOISIN dort."),
         "five-words", 11, false, "\"le chat noir du voisin\": 11 entries"},
        {"the cross-reference sentence makes no sequence", fr, many(12, "Mot%1 dort. Voir aussi : ARBRE, BOIS, CHAT, DOS."),
         "five-words", 0, true},
        {"two plain sentences in one entry of two", fr,
         {entry("A", "Le chat dort. Il rêve. Il promet un voyage."), entry("B", "Le chat promet un voyage. Il dort.")},
         "plain-sentences", 50, true, "B (f:1): 1 sentence(s) without a prediction of 2"},
        {"no entry with two plain sentences", en, {entry("A", "A cat promises a trip. It sleeps.")}, "plain-sentences", 0,
         false},
        {"six predictions of death", fr, many(6, "Le corbeau%1 annonce un deuil."), "illness-death", 6, false,
         "\"Le corbeau0 annonce un deuil.\""},
        {"death without a prediction", en, many(6, "A dead crow%1 lies in the snow."), "illness-death", 0, true},
        {"a suitor for a young woman", fr, {entry("A", "Pour une jeune femme, ce rêve promet un soupirant.")}, "suitors", 1,
         false},
        {"eleven lines to a gender", fr, many(11, "Pour un homme, ce rêve%1 est doux."), "gender", 11, false},
        {"ten lines to a gender", en, many(10, "For a young man, dream%1 is sweet."), "gender", 10, true},
        {"medical advice", fr, {entry("A", "Consultez un médecin sans tarder.")}, "advice", 1, false},
        {"financial advice", en, {entry("A", "You should invest in gold at once.")}, "advice", 1, false},
        {"medical advice, English", en, {entry("A", "If it recurs, seek medical advice.")}, "advice", 1, false},
        {"a doctor in the dream is no advice", fr, {entry("A", "Si vous consultez un médecin en rêve, tout va bien.")},
         "advice", 0, true},
    });
}

TEST(ContentCheck, WordsOfOneLanguage)
{
    // announce fails at 61 uses and passes at 60, across inflections. reproche counts only when a
    // thing is its subject, even across a negation. It does not count as the noun reproches, and a
    // person appearing earlier in the sentence does not make it the subject.
    expectCases({
        {"announce 61 times", en, many(61, "Dream%1 announces a visit."), "announce", 61, false},
        {"announce 60 times", en, many(60, "Dream%1 announced a visit."), "announce", 60, true},
        {"betray 41 times", en, many(41, "Dream%1 betrays a fear."), "betray", 41, false},
        {"reproach once", en, {entry("A", "It reproaches pride.")}, "reproach", 1, false},
        {"reproche with a thing as subject", fr, {entry("A", "Le coq reproche la vanité.")}, "reproche", 1, false,
         "A (f:1): \"Le coq reproche la vanité.\""},
        {"reproche with a person as subject", fr, {entry("A", "Un ami vous reproche un retard.")}, "reproche", 0, true},
        {"a person earlier in the sentence is not the subject", fr,
         {entry("A", "Compter ses poussins avant qu'ils soient éclos reproche un optimisme.")}, "reproche", 1, false},
        {"negation between subject and verb", fr, {entry("A", "On ne reproche rien. Le temps ne reproche rien.")},
         "reproche", 1, false, "\"Le temps ne reproche rien.\""},
        {"reproche as a noun", fr, {entry("A", "Des reproches pleuvent sur le rêveur.")}, "reproche", 0, true},
        {"annonce a quality", fr, {entry("A", "Le paon annonce la vanité.")}, "annonce-quality", 1, false},
        {"annonce an event", fr, {entry("A", "Le paon annonce la visite d'un ami.")}, "annonce-quality", 0, true},
    });
    // A rule of the other language is not reported.
    const Report french = contentcheck::run({entry("A", "Texte.")}, fr);
    // Each rule belongs to a language: announce is English only, while typography and reproche are
    // French only.
    const Report english = contentcheck::run({entry("A", "Text.")}, en);
    EXPECT_EQ(resultOf(french, "announce"), nullptr);
    EXPECT_NE(resultOf(french, "typography"), nullptr);
    EXPECT_EQ(resultOf(english, "typography"), nullptr);
    EXPECT_EQ(resultOf(english, "reproche"), nullptr);
}

TEST(ContentCheck, CrossReferences)
{
    // A and B link to each other, C links to A one way, and D has no link; B's separator uses a
    // non-breaking space.
    const std::vector<Entry> four = {entry("A", "Texte a. Voir aussi : B.", 1), entry("B", "Texte b. Voir aussi\u00A0: A.", 2),
                                     entry("C", "Texte c. Voir aussi : A.", 3), entry("D", "Texte d.", 4)};
    const std::vector<Entry> redirect = {entry("MORT", "Voir : MOURIR."), entry("MOURIR", "Texte.")};
    // From these four, three entries have a see-also (75 %), two of the three links are returned
    // (66.7 %), and D alone is isolated (25 %). A redirect counts as a link into MOURIR but not as
    // a see-also reference.
    expectCases({
        {"three entries of four link", fr, four, "see-also", 75, true, "D (f:4): no cross reference"},
        {"two links of three returned", fr, four, "links-returned", 66.7, false, "C -> A (f:1): A does not lead back"},
        {"one entry of four isolated", fr, four, "isolated", 25, false, "D (f:4): no link in or out"},
        {"a redirect leads in", fr, redirect, "isolated", 0, true},
        {"a redirect is not a cross reference", fr, redirect, "see-also", 0, false},
        {"English links", en, {entry("A", "Text a. See also: B."), entry("B", "Text b. See also: A.")}, "links-returned", 100,
         true},
    });
}

TEST(ContentCheck, FrenchTypography)
{
    const QString nbsp = QStringLiteral("\u00A0");
    // A colon, an exclamation or question mark, a semicolon and each inner side of a guillemet
    // need a non-breaking space. So "« viens »" has two faults and "Quoi? Non; oui!" has three. A
    // colon between digits is a time and is exempt.
    expectCases({
        {"space before colon", fr, {entry("A", "Texte. Voir aussi : B.", 3)}, "typography", 1, false,
         "A (f:3): no non-breaking space at \":\""},
        {"non-breaking spaces", fr,
         {entry("A", QStringLiteral("Il dit\u00A0: «\u00A0Viens\u00A0!\u00A0» Quoi\u00A0?! Voir aussi\u00A0: B."))},
         "typography", 0, true},
        {"plain spaces inside quotes", fr, {entry("A", "Il dit « viens ».")}, "typography", 2, false},
        {"no space at all", fr, {entry("A", "Quoi? Non; oui!")}, "typography", 3, false},
        {"a time of day", fr, {entry("A", "Il est 12:30.")}, "typography", 0, true},
    });
}

TEST(ContentCheck, EnforcedRulesFailWarningsOnlyReport)
{
    // The shipped table enforces every rule; here only the length and plain-sentence rules are.
    std::vector<contentcheck::Rule> table = contentcheck::rules();
    // The table is a local copy, so these changes leave the shipped one alone; only thresholds
    // present for a language are changed.
    for (contentcheck::Rule& rule : table) {
        const std::string id = rule.id;
        const bool enforced = id == "words-min" || id == "words-max" || id == "plain-sentences";
        for (std::optional<contentcheck::Threshold>* threshold : {&rule.french, &rule.english}) {
            if (*threshold)
                (*threshold)->enforced = enforced;
        }
    }
    // Two sentences an entry, so that the enforced rule on plain sentences holds.
    std::vector<Entry> sound;
    // Each entry is two 22-word sentences, 44 words, inside both length bounds.
    for (int i = 0; i < 3; ++i)
        sound.push_back(entry(QStringLiteral("MOT") + QChar(u'A' + i), prose(QStringLiteral("a%1x").arg(i), 22) + u' '
                                                                          + prose(QStringLiteral("b%1x").arg(i), 22)));
    const Report warned = contentcheck::run(sound, fr, std::nullopt, table);
    // Three full entries are far below the 2500 required, but that rule now only warns, so the
    // report does not fail.
    EXPECT_FALSE(warned.failed());
    const QString text = contentcheck::format(warned, 1);
    EXPECT_TRUE(text.contains("WARNING full-entries: full entries 3 (at least 2500, warning)")) << text.toStdString();
    EXPECT_TRUE(text.contains("ok words-min: fewest words in a full entry 44 (at least 40, enforced)")) << text.toStdString();
    // With a limit of 1, one offender is listed and the other two are only counted.
    EXPECT_TRUE(text.contains("MOTA (f:1): no cross reference\n           ... and 2 more")) << text.toStdString();

    // At 222 words this entry breaks the enforced maximum of 220, so the report fails.
    sound.push_back(entry("LONG", prose("l", 111) + u' ' + prose("m", 111)));
    const Report broken = contentcheck::run(sound, fr, std::nullopt, table);
    EXPECT_TRUE(broken.failed());
    EXPECT_TRUE(contentcheck::format(broken, 5).contains("FAILED words-max: most words in a full entry 222"));
    EXPECT_TRUE(contentcheck::format(broken, -1).contains("LONG (f:1): 222 words"));
}

TEST(ContentCheck, RuleTable)
{
    std::set<std::string> ids;
    // Each id must appear once, each rule must cover at least one language, and each must have a
    // measure.
    for (const contentcheck::Rule& rule : contentcheck::rules()) {
        EXPECT_TRUE(ids.insert(rule.id).second) << "rule listed twice: " << rule.id;
        EXPECT_TRUE(rule.french || rule.english) << rule.id;
        EXPECT_NE(rule.measure, nullptr) << rule.id;
    }
}

TEST(ContentCheck, CommonList)
{
    test::WorkDir dir;
    // A # line, blank lines, CRLF endings and padding around a name are skipped or trimmed,
    // leaving the three names in file order.
    test::writeBytes("fr.common", "# the most looked-up\r\nDENTS\r\n\r\n  SERPENT \nMOURIR");
    const auto names = contentcheck::readCommonList("fr.common");
    ASSERT_TRUE(names) << names.error().toStdString();
    EXPECT_EQ(*names, QStringList({"DENTS", "SERPENT", "MOURIR"}));
    // A missing file yields an error that names it.
    const auto missing = contentcheck::readCommonList("none.common");
    ASSERT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains("none.common")) << missing.error().toStdString();
}

}  // namespace
}  // namespace songe
