#include "dictionary/donnees.h"

#include "shell/text.h"

#include <algorithm>

namespace songe::Donnees {

void TrieMots(QStringList& words, qsizetype first, qsizetype last)
{
    if (last < first)
        return;
    // Equal entries are identical texts, so an unstable sort leaves the same list.
    std::sort(words.begin() + first, words.begin() + last + 1,
              [](const QString& a, const QString& b) { return text::ordinalCompare(a, b) < 0; });
}

}  // namespace songe::Donnees
