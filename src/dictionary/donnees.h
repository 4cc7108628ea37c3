#pragma once

#include <QStringList>

// The module of the dictionary's shared data procedures.
namespace songe::Donnees {

// Sorts the entries `first` to `last` of `words` into ascending ordinal order (character code
// against character code: capitals before small letters, accented letters after "Z"); the
// others stay untouched, and `last` < `first` sorts nothing. Any number of words.
void TrieMots(QStringList& words, qsizetype first, qsizetype last);

}  // namespace songe::Donnees
