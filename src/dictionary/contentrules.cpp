// The thresholds of the content rules, both languages side by side. A rule is enforced where
// today's text meets it; the others warn until the text is brought up to them, and are turned
// to enforced here once it is.
#include "dictionary/contentcorpus.h"

namespace songe::contentcheck {

const std::vector<Rule>& rules()
{
    using B = Bound;
    using U = Unit;
    constexpr bool enforced = true;
    constexpr bool warning = false;
    static const std::vector<Rule> table = {
        // id, what is measured, bound, unit, French {threshold, enforced}, English {...}, measure
        {"words-min", "fewest words in a full entry", B::AtLeast, U::Count, {{40, enforced}}, {{40, enforced}}, wordsMin},
        {"words-max", "most words in a full entry", B::AtMost, U::Count, {{220, enforced}}, {{220, enforced}}, wordsMax},
        {"redirects", "redirect entries among all entries", B::AtMost, U::Percent, {{15, enforced}}, {{15, enforced}}, redirectShare},
        {"full-entries", "full entries", B::AtLeast, U::Count, {{2500, warning}}, {{2500, warning}}, fullEntries},
        {"common-words", "fewest words of a most looked-up symbol", B::AtLeast, U::Count, {{110, warning}}, {{110, warning}}, commonWords},

        {"verb-entries", "entries holding the most used interpretive verb", B::AtMost, U::Percent, {{35, warning}}, {{35, warning}}, verbEntries},
        {"prediction-sentences", "sentences with a prediction verb", B::AtMost, U::Percent, {{25, warning}}, {{25, warning}}, predictionSentences},
        {"hedged", "interpretive sentences hedged or sourced", B::AtLeast, U::Percent, {{100.0 / 3, warning}}, {{100.0 / 3, warning}}, hedgedSentences},
        {"four-words", "most entries sharing a 4-word sequence", B::AtMost, U::Count, {{25, warning}}, {{25, warning}}, fourWordSequences},
        {"five-words", "most entries sharing a 5-word sequence", B::AtMost, U::Count, {{10, warning}}, {{10, warning}}, fiveWordSequences},
        {"plain-sentences", "entries with two sentences or more that predict nothing", B::AtLeast, U::Percent, {{40, enforced}}, {{40, enforced}}, plainSentences},
        {"illness-death", "sentences predicting illness or death", B::AtMost, U::Count, {{5, warning}}, {{5, warning}}, illnessOrDeath},
        {"suitors", "lines to a gender about suitors or marriage", B::AtMost, U::Count, {{0, warning}}, {{0, warning}}, suitors},
        {"gender", "sentences addressed to a gender", B::AtMost, U::Count, {{10, warning}}, {{10, warning}}, genderAddressed},
        {"announce", "\"announce\" in any form", B::AtMost, U::Count, {}, {{60, warning}}, announceCount},
        {"betray", "\"betray\" in any form", B::AtMost, U::Count, {}, {{40, warning}}, betrayCount},
        {"reproach", "\"reproach\" in any form", B::AtMost, U::Count, {}, {{0, warning}}, reproachCount},
        {"reproche", "\"reproche\" not just after a person", B::AtMost, U::Count, {{0, warning}}, {}, reprocheWithoutPerson},
        {"annonce-quality", "\"annonce\" followed by a quality (la vanité...)", B::AtMost, U::Count, {{0, warning}}, {}, annonceQuality},
        {"advice", "medical, legal or financial advice", B::AtMost, U::Count, {{0, enforced}}, {{0, enforced}}, advice},

        {"see-also", "full entries with cross references", B::AtLeast, U::Percent, {{60, warning}}, {{60, warning}}, seeAlsoShare},
        {"links-returned", "cross references returned by their target", B::AtLeast, U::Percent, {{70, warning}}, {{70, warning}}, linksReturned},
        {"isolated", "full entries with no link in or out", B::AtMost, U::Percent, {{5, warning}}, {{5, warning}}, isolatedEntries},
        {"typography", "places without a non-breaking space (: ; ! ? \u00AB \u00BB)", B::AtMost, U::Count, {{0, warning}}, {}, frenchTypography},
    };
    return table;
}

}  // namespace songe::contentcheck
