/*
 * Tests candidatesAt, which takes a text and a character position and returns the capitalised
 * headwords the position could name: every run of capital words through the clicked one, longest
 * first. Table rows locate the click by the first occurrence of a piece of text plus an offset,
 * then compare the whole list. The last test covers positions outside the text.
 */
#include "dictionary/crossreference.h"
#include "support/printto.h"

#include <gtest/gtest.h>

namespace songe::crossreference {
namespace {

struct Case {
    const char* name;
    const char16_t* text;
    const char16_t* clickedOn;  // the click lands on the first character of its first occurrence
    qsizetype offset;           // from that character
    QStringList expected;
};

// Runs come longest first, then leftmost: for THE in LILY OF THE VALLEY, the four-word run, then
// the two three-word runs, the two-word runs, and THE alone. A hyphen joins words, two spaces end
// a run, and a position just past the last letter still finds the word.
const Case kCases[] = {
    {"OneWordBetweenCommas", u"See also: OAK, SEED.", u"OAK", 1, {"OAK"}},
    {"LastWordBeforeAFullStop", u"See also: OAK, SEED.", u"SEED", 3, {"SEED"}},
    {"JustPastTheLastLetter", u"See also: OAK, SEED.", u"SEED", 4, {"SEED"}},
    {"TwoWordsLongestFirst", u"Voir aussi : PALM TREE, OAK.", u"TREE", 0,
     {"PALM TREE", "TREE"}},
    {"ThreeWordsAroundTheMiddle", u"See also: LILY OF THE VALLEY.", u"THE", 1,
     {"LILY OF THE VALLEY", "LILY OF THE", "OF THE VALLEY", "OF THE", "THE VALLEY", "THE"}},
    {"HyphenJoinsWords", u"See also: HOT-AIR BALLOON.", u"AIR", 0,
     {"HOT-AIR BALLOON", "HOT-AIR", "AIR BALLOON", "AIR"}},
    {"AccentedCapitals", u"Voir aussi : CHÂTEAU, ÉPÉE.", u"ÉPÉE", 2, {"ÉPÉE"}},
    {"HeadingLine", u"CAT", u"CAT", 0, {"CAT"}},
    {"LowerCaseWordIsNoReference", u"A cat sleeps.", u"cat", 1, {}},
    {"CapitalOfAnOrdinaryWord", u"Dreaming of a cat.", u"Dreaming", 0, {}},
    {"SpaceAfterPunctuationIsNoWord", u"See also: OAK, SEED.", u", ", 1, {}},
    {"TwoSpacesBreakTheRun", u"OAK  SEED", u"SEED", 0, {"SEED"}},
};

class CandidatesAt : public testing::TestWithParam<Case> {};

TEST_P(CandidatesAt, FindsTheHeadwordsAroundTheClick)
{
    const Case& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    // indexOf gives -1 for an absent piece, and the assertion catches it when the offset does not
    // lift the sum to zero or above.
    const qsizetype at = text.indexOf(QString::fromUtf16(c.clickedOn)) + c.offset;
    ASSERT_GE(at, 0);
    EXPECT_EQ(candidatesAt(text, at), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CandidatesAt, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CandidatesAt, PositionsOutsideTheTextGiveNothing)
{
    EXPECT_TRUE(candidatesAt(QStringLiteral("OAK"), -1).isEmpty());
    // Position 4 lies one beyond the end of "OAK".
    EXPECT_TRUE(candidatesAt(QStringLiteral("OAK"), 4).isEmpty());
    EXPECT_TRUE(candidatesAt(QString(), 0).isEmpty());
}

}  // namespace
}  // namespace songe::crossreference
