#pragma once

#include <QString>
#include <QStringList>

namespace songe::crossreference {

// The headwords a double-click at `position` of `text` may mean, most likely first: the run of
// words in capitals around the clicked word ("See also: PALM TREE, OAK."), cut at punctuation,
// then every shorter part of that run that still holds the clicked word. Empty when the click
// is not on a word written in capitals.
QStringList candidatesAt(const QString& text, qsizetype position);

}  // namespace songe::crossreference
