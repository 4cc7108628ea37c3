#include "dictionary/wordlist.h"

#include "dictionary/donnees.h"
#include "shell/text.h"

#include <algorithm>

namespace songe {

void WordList::append(QStringView word)
{
    chars_.insert(chars_.end(), word.begin(), word.end());
    ends_.push_back(qsizetype(chars_.size()));
}

void WordList::appendUtf8(QByteArrayView utf8, bool trim)
{
    const qsizetype begin = qsizetype(chars_.size());
    const bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return uchar(c) < 0x80; });
    if (ascii) {
        // The words of the shipped dictionaries: widened in place, no text allocated.
        chars_.resize(std::size_t(begin + utf8.size()));
        std::transform(utf8.begin(), utf8.end(), chars_.begin() + begin, [](char c) { return QChar(uchar(c)); });
    } else {
        const QString decoded = QString::fromUtf8(utf8);
        chars_.insert(chars_.end(), decoded.begin(), decoded.end());
    }
    if (trim) {
        auto first = chars_.begin() + begin;
        auto last = std::find_if(first, chars_.end(), [](QChar c) { return c != u' '; });
        chars_.erase(first, last);
        while (qsizetype(chars_.size()) > begin && chars_.back() == u' ')
            chars_.pop_back();
    }
    ends_.push_back(qsizetype(chars_.size()));
}

void WordList::removeLast(qsizetype count)
{
    ends_.resize(ends_.size() - std::size_t(count));
    chars_.resize(std::size_t(ends_.empty() ? 0 : ends_.back()));
}

void WordList::clear()
{
    std::vector<QChar>().swap(chars_);
    std::vector<qsizetype>().swap(ends_);
}

void WordList::sortFrom(qsizetype first)
{
    bool sorted = true;
    for (qsizetype i = first + 1; i < size() && sorted; ++i)
        sorted = text::ordinalCompare(at(i - 1), at(i)) <= 0;
    if (sorted)
        return;
    QStringList TabMots;
    TabMots.reserve(size() - first);
    for (qsizetype i = first; i < size(); ++i)
        TabMots.append(at(i).toString());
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
