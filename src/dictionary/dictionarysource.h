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

// The links of a text: either the whole text is a redirect ("Voir : MOURIR." / "See: DYING."),
// or its last sentence may be a cross reference ("Voir aussi : A, B." / "See also: A, B.").
// A non-breaking space may stand for the space before the colon.
struct Links {
    bool redirect = false;
    bool seeAlso = false;
    bool endsWithStop = true;  // the cross-reference sentence ends with "."
    QStringList targets;
    QString body;  // the text without its cross-reference sentence
};
Links links(const QString& texte, Language language);

// The structure rules of the shipped dictionaries (headwords, links, repeated sentences,
// characters); each problem as "file:line: reason". The measured rules are in contentcheck.h.
QStringList check(const std::vector<Entry>& entries, Language language);

// Writes the table Mots and its index on (Alpha, Nom), records in the given order; the file is
// replaced only once it is complete.
Expected<void> write(const QString& fileName, const std::vector<Entry>& entries);

}  // namespace songe::dictionarysource
