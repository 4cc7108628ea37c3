#pragma once

#include "dictionary/wordlist.h"

#include <QAbstractListModel>

namespace songe {

// The entries of a word list box, one word a row, held as one WordList: a million words fill
// and clear as fast as two blocks of memory move, and a row becomes text only when it is drawn.
class WordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setWords(WordList words);
    const WordList& words() const { return words_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    WordList words_;
};

}  // namespace songe
