/*
 * Implements WordList over two PlainArrays. chars_ holds every word back to back in UTF-16, and
 * ends_ the offset where each one ends, so word i spans from ends_[i-1] (0 for the first) to
 * ends_[i]. Each append writes into room made by grow, commits it with resize, then records the
 * new end. removeLast and sortFrom cut both arrays back together.
 */
#include "dictionary/wordlist.h"

#include "dictionary/donnees.h"
#include "shell/text.h"

#include <algorithm>

namespace songe {

void WordList::append(QStringView word)
{
    // grow may move the block, so the copy goes into the pointer it returns; resize then commits
    // exactly the room grown.
    std::copy(word.utf16(), word.utf16() + word.size(), chars_.grow(std::size_t(word.size())));
    chars_.resize(chars_.size() + std::size_t(word.size()));
    ends_.push_back(qsizetype(chars_.size()));
}

void WordList::appendUtf8(QByteArrayView utf8, bool trim)
{
    const auto* bytes = reinterpret_cast<const uchar*>(utf8.data());
    // Any byte of 0x80 or above goes through QString::fromUtf8, so the decoding matches it; pure
    // ASCII is widened byte for byte.
    const bool ascii = std::all_of(bytes, bytes + utf8.size(), [](uchar c) { return c < 0x80; });
    if (!ascii) {
        const QString decoded = QString::fromUtf8(utf8);
        append(trim ? text::trimSpaces(decoded) : decoded);
        return;
    }
    // The words of the shipped dictionaries: widened in place, no text allocated.
    const uchar* first = bytes;
    const uchar* last = bytes + utf8.size();
    if (trim) {
        // On this path only the byte 0x20 is trimmed, the one ASCII byte trimSpaces removes as a
        // space.
        while (first < last && *first == ' ')
            ++first;
        while (last > first && last[-1] == ' ')
            --last;
    }
    std::copy(first, last, chars_.grow(std::size_t(last - first)));
    chars_.resize(chars_.size() + std::size_t(last - first));
    ends_.push_back(qsizetype(chars_.size()));
}

void WordList::removeLast(qsizetype count)
{
    // count must not exceed size(). chars_ is cut to the end of the last remaining word: ends
    // {3,7,12} with removeLast(1) gives ends {3,7} and 7 characters.
    ends_.resize(ends_.size() - std::size_t(count));
    chars_.resize(std::size_t(ends_.size() == 0 ? 0 : ends_.back()));
}

void WordList::clear()
{
    chars_.clear();
    ends_.clear();
}

void WordList::sortFrom(qsizetype first)
{
    // An already ordered tail costs one pass of comparisons and no copies.
    bool sorted = true;
    for (qsizetype i = first + 1; i < size() && sorted; ++i)
        sorted = text::ordinalCompare(at(i - 1), at(i)) <= 0;
    if (sorted)
        return;
    QStringList TabMots;
    TabMots.reserve(size() - first);
    for (qsizetype i = first; i < size(); ++i)
        TabMots.append(at(i).toString());
    // TrieMots sorts the copies in place; the tail is then removed and appended again in the new
    // order.
    Donnees::TrieMots(TabMots, 0, TabMots.size() - 1);
    removeLast(size() - first);
    for (const QString& word : TabMots)
        append(word);
}

QStringList WordList::toStringList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i).toString());
    return list;
}

}  // namespace songe
