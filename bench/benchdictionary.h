#pragma once

#include <QString>

namespace songe::bench {

// The folder the generated dictionaries are kept in between runs (--songe_data=DIR).
QString& dataDir();

// A dictionary of `words` words shaped like the shipped ones: the letters in the shipped
// French mix ("C" about 15 % of the words), words of 4 to 12 capitals in no order, texts of
// about 440 characters. Made once, then kept in dataDir().
QString realisticDictionary(int words);

// A word of the dictionary that begins no other word, and a two-letter beginning of many.
QString uniqueWord(int words);
QString commonPrefix();

}  // namespace songe::bench
