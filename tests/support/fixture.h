#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace songe::test {

struct Row {
    QString alpha;
    std::optional<QString> nom;
    std::optional<QString> texte;
};

// A dictionary file with the table Mots holding `rows` in that order; NULL fields allowed.
void makeDictionary(const QString& fileName, const std::vector<Row>& rows);

// Overwrites the middle leaf page of the table Mots and of each of its indexes with garbage,
// as a damaged disk would; the schema stays readable.
void damageMiddlePages(const QString& fileName);

// The whole file, or an empty array when it cannot be read.
QByteArray fileBytes(const QString& fileName);
void writeBytes(const QString& fileName, const QByteArray& bytes);

}  // namespace songe::test
