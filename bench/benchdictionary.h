#pragma once

#include "dictionary/dictionarysource.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>

namespace songe::bench {

// A dictionary file holding `words`, each filed under its first letter, made once per name in a
// temporary folder that lasts the run.
inline QString dictionaryOf(const QString& name, const QStringList& words)
{
    static QTemporaryDir dir;
    const QString file = dir.filePath(name + QStringLiteral(".mdb"));
    if (QFile::exists(file))
        return file;
    std::vector<dictionarysource::Entry> entries;
    entries.reserve(std::size_t(words.size()));
    int line = 0;
    for (const QString& word : words)
        entries.push_back({word.left(1), word, QStringLiteral("Interprétation de %1, assez longue pour peser.").arg(word), {}, ++line});
    if (!dictionarysource::write(file, entries))
        std::abort();
    return file;
}

}  // namespace songe::bench
