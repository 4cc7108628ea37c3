#include "support/fixture.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace songe::test {

void makeDictionary(const QString& fileName, const std::vector<Row>& rows)
{
    QFile::remove(fileName);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fileName.toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Mots (Alpha TEXT, Nom TEXT, Texte TEXT);"
                               "CREATE INDEX MotsAlpha ON Mots (Alpha);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO Mots VALUES (?1, ?2, ?3)", -1, &insert, nullptr), SQLITE_OK);
    for (const Row& row : rows) {
        const std::optional<QString> fields[] = {row.alpha, row.nom, row.texte};
        for (int i = 0; i < 3; ++i) {
            if (fields[i]) {
                const QByteArray utf8 = fields[i]->toUtf8();
                sqlite3_bind_text(insert, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(insert, i + 1);
            }
        }
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    ASSERT_EQ(sqlite3_close(db), SQLITE_OK);
}

QByteArray fileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}  // namespace songe::test
