#pragma once

#include "shell/expected.h"
#include "shell/language.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// The dictionaries are kept as UTF-8 text sources, one record a line ("ALPHA|NOM|TEXTE"),
// and compiled into the SQLite 3 files the program reads (data/README.md tells the format).
namespace songe::dictionarysource {

struct Entry {
    QString alpha;
    QString nom;
    QString texte;  // line breaks as CR LF
    QString file;
    int line = 0;
};

// The records of one source's bytes, `file` naming it in failures.
Expected<std::vector<Entry>> parseText(const QString& file, QByteArrayView bytes);

// Every record of the files, in file then line order. A bad line fails the whole parse; the
// failure lists each bad line as "file:line: reason".
Expected<std::vector<Entry>> parse(const QStringList& files);

// The content rules of the shipped dictionaries; each problem as "file:line: reason".
QStringList check(const std::vector<Entry>& entries, Language language);

// Writes the table Mots and its index on (Alpha, Nom), records in the given order; the file is
// replaced only once it is complete.
Expected<void> write(const QString& fileName, const std::vector<Entry>& entries);

}  // namespace songe::dictionarysource
