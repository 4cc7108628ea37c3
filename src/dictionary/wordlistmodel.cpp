/*
 * A list model over one WordList: setWords swaps a new list in between reset notifications, and
 * data turns a row into a QString only when asked, for the display and edit roles.
 */
#include "dictionary/wordlistmodel.h"

namespace songe {

void WordListModel::setWords(WordList words)
{
    beginResetModel();
    // The old words leave in the parameter and are freed when setWords returns.
    std::swap(words_, words);
    endResetModel();
}

int WordListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: any valid parent has no children.
    return parent.isValid() ? 0 : int(words_.size());
}

QVariant WordListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= words_.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return words_.at(index.row()).toString();
}

}  // namespace songe
