#pragma once

// Faults already reported (issue 12) and being mended on other branches: the soak steers round
// them so that it can look for new ones. Each goes once its mend is merged.
namespace songe::test::knownfault {

// Item 1: labels render typed text as markup, and nested tables freeze the not-found message.
// While it stands, no markup is repeated and the labels' text format is not checked.
inline constexpr bool kTypedTextIsMarkup = true;

// Item 7: picking the only word of a list looks up the word box instead of the word picked.
// While it stands, a pick in a one-word list is not checked against the word picked.
inline constexpr bool kPickOfOnlyWordUsesWordBox = true;

}  // namespace songe::test::knownfault
