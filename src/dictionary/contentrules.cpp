// The thresholds of the content rules, both languages side by side. A rule is enforced where
// the text meets it; a new rule the text does not meet yet warns until it does, and is turned to
// enforced here then. Both dictionaries meet every rule today.
#include "dictionary/contentcorpus.h"

namespace songe::contentcheck {

// Builds the table once, on the first call, as a function-local static, and returns a reference to
// it that stays valid for the rest of the program. Each row pairs an id and a description with the
// direction of the bound, its unit, a threshold and enforcement flag for each language, and the
// function that measures it. A language cell left as {} carries no threshold, as with the
// English-only word counts and the French-only typography rule.
const std::vector<Rule>& rules()
{
    using B = Bound;
    using U = Unit;
    // Named flags make each cell read as a threshold and its state, and every cell below uses
    // enforced.
    constexpr bool enforced = true;
    // No row uses warning now, so [[maybe_unused]] keeps the compiler quiet until a rule arrives
    // that the text does not meet yet.
    [[maybe_unused]] constexpr bool warning = false;  // for a rule the text does not meet yet
    // A threshold of 0 with AtMost, as for suitors or advice, means one offending sentence breaks
    // the rule. The hedged threshold is exactly a third: 100.0 / 3 is 33.33... percent, so a
    // measured 33.3 % still falls short of it.
    static const std::vector<Rule> table = {
        // id, what is measured, bound, unit, French {threshold, enforced}, English {...}, measure
        {"words-min", "fewest words in a full entry", B::AtLeast, U::Count, {{40, enforced}}, {{40, enforced}}, wordsMin},
        {"words-max", "most words in a full entry", B::AtMost, U::Count, {{220, enforced}}, {{220, enforced}}, wordsMax},
        {"redirects", "redirect entries among all entries", B::AtMost, U::Percent, {{15, enforced}}, {{15, enforced}}, redirectShare},
        {"full-entries", "full entries", B::AtLeast, U::Count, {{2500, enforced}}, {{2500, enforced}}, fullEntries},
        {"common-words", "fewest words of a most looked-up symbol", B::AtLeast, U::Count, {{110, enforced}}, {{110, enforced}}, commonWords},

        {"verb-entries", "entries holding the most used interpretive verb", B::AtMost, U::Percent, {{35, enforced}}, {{35, enforced}}, verbEntries},
        {"prediction-sentences", "sentences with a prediction verb", B::AtMost, U::Percent, {{25, enforced}}, {{25, enforced}}, predictionSentences},
        {"hedged", "interpretive sentences hedged or sourced", B::AtLeast, U::Percent, {{100.0 / 3, enforced}}, {{100.0 / 3, enforced}}, hedgedSentences},
        {"four-words", "most entries sharing a 4-word sequence", B::AtMost, U::Count, {{25, enforced}}, {{25, enforced}}, fourWordSequences},
        {"five-words", "most entries sharing a 5-word sequence", B::AtMost, U::Count, {{10, enforced}}, {{10, enforced}}, fiveWordSequences},
        {"plain-sentences", "entries with two sentences or more that predict nothing", B::AtLeast, U::Percent, {{40, enforced}}, {{40, enforced}}, plainSentences},
        {"illness-death", "sentences predicting illness or death", B::AtMost, U::Count, {{5, enforced}}, {{5, enforced}}, illnessOrDeath},
        {"suitors", "lines to a gender about suitors or marriage", B::AtMost, U::Count, {{0, enforced}}, {{0, enforced}}, suitors},
        {"gender", "sentences addressed to a gender", B::AtMost, U::Count, {{10, enforced}}, {{10, enforced}}, genderAddressed},
        {"announce", "\"announce\" in any form", B::AtMost, U::Count, {}, {{60, enforced}}, announceCount},
        {"betray", "\"betray\" in any form", B::AtMost, U::Count, {}, {{40, enforced}}, betrayCount},
        {"reproach", "\"reproach\" in any form", B::AtMost, U::Count, {}, {{0, enforced}}, reproachCount},
        {"reproche", "\"reproche\" not just after a person", B::AtMost, U::Count, {{0, enforced}}, {}, reprocheWithoutPerson},
        {"annonce-quality", "\"annonce\" followed by a quality (la vanité...)", B::AtMost, U::Count, {{0, enforced}}, {}, annonceQuality},
        {"advice", "medical, legal or financial advice", B::AtMost, U::Count, {{0, enforced}}, {{0, enforced}}, advice},

        {"see-also", "full entries with cross references", B::AtLeast, U::Percent, {{60, enforced}}, {{60, enforced}}, seeAlsoShare},
        {"links-returned", "cross references returned by their target", B::AtLeast, U::Percent, {{70, enforced}}, {{70, enforced}}, linksReturned},
        {"isolated", "full entries with no link in or out", B::AtMost, U::Percent, {{5, enforced}}, {{5, enforced}}, isolatedEntries},
        {"typography", "places without a non-breaking space (: ; ! ? \u00AB \u00BB)", B::AtMost, U::Count, {{0, enforced}}, {}, frenchTypography},
    };
    // Every call returns the same table, and it is never rebuilt.
    return table;
}

}  // namespace songe::contentcheck
