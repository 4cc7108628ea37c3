#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace songe {

// A list of words kept in one block of characters: a million words are two allocations, so
// filling and freeing the list cost next to nothing beside the words themselves.
class WordList {
public:
    qsizetype size() const { return qsizetype(ends_.size()); }
    bool isEmpty() const { return ends_.empty(); }
    QStringView at(qsizetype i) const
    {
        const qsizetype begin = i == 0 ? 0 : ends_[std::size_t(i - 1)];
        return QStringView(chars_.data() + begin, ends_[std::size_t(i)] - begin);
    }

    void append(QStringView word);
    // Decodes UTF-8 as QString::fromUtf8 does; with `trim`, without leading and trailing spaces.
    void appendUtf8(QByteArrayView utf8, bool trim = false);
    void removeLast(qsizetype count);
    void clear();

    // Entries `first` to the end in ascending ordinal order: checked, and sorted with
    // Donnees::TrieMots only when they are not.
    void sortFrom(qsizetype first);

    QStringList toStringList() const;
    friend bool operator==(const WordList& a, const WordList& b) { return a.chars_ == b.chars_ && a.ends_ == b.ends_; }

private:
    std::vector<QChar> chars_;
    std::vector<qsizetype> ends_;  // where each word ends in chars_
};

}  // namespace songe
