#pragma once

#include "dictionary/dictionarystore.h"
#include "dictionary/wordlist.h"
#include "shell/expected.h"

#include <QString>
#include <QStringList>

#include <optional>

// The word lists, the word search and the interpretation display of the dictionary window,
// without the window: what they read from the dictionary and the texts they show.
namespace songe::wordlists {

// The first character of a text (a whole surrogate pair), empty for an empty text.
QString firstCharacter(const QString& text);

struct Listing {
    WordList words;    // the entries of the list, in order
    qint64 count = 0;  // records read, blank words included
    // The failure that ended a listing of all words early, and the letter it failed at; the
    // words of the letters before it stay.
    std::optional<Failure> stoppedBy;
    QString stoppedAt;
};

// The words filed under "A" to "Z", letter after letter, each trimmed, each letter sorted.
// A word without a value is a blank entry; a letter without words adds nothing.
Listing allWords(const DictionaryStore& store);

// The words of the letter that `typed` starts with once trimmed, sorted as stored (a leading
// space sorts first); blank words are counted but not listed.
Expected<Listing> letterWords(const DictionaryStore& store, const QString& typed);

// " 57  Mots" or " 57  Words".
QString countCaption(qint64 count, const QString& langue);
// What the user is told when the list of all words stops at a letter it cannot read.
QString listingStoppedMessage(const QString& langue, const QString& fileName, const Listing& listing);

struct Matches {
    QStringList words;
    // With exactly one match: what the display of that word finds (as interpretationOf).
    std::optional<QString> interpretation;
};

// The words of the typed text's letter that begin with the trimmed typed text, trimmed, in the
// dictionary's order.
Expected<Matches> wordsStartingWith(const DictionaryStore& store, const QString& typed);

// The interpretation of the first record whose word is exactly `word` (already trimmed), under
// its first character; none when no record holds it. A record without text reads as empty.
Expected<std::optional<QString>> interpretationOf(const DictionaryStore& store, const QString& word);

// The heading as typed, an empty line, then the interpretation.
QString displayedText(const QString& heading, const QString& interpretation);

// The capital of a typed character (é → É); anything without one keeps its code.
char32_t capitalised(char32_t key);

inline constexpr qsizetype kShortestSearch = 2;
QString searchPrompt(const QString& langue);
// ` PAS DE  "typed"`, the typed text exactly as the box holds it.
QString notFoundMessage(const QString& langue, const QString& typed);

}  // namespace songe::wordlists
