/*
 * Builds and damages SQLite dictionary files for tests, and reads and writes whole files.
 * makeDictionary creates a fresh Mots table with an index on Alpha and inserts the rows inside one
 * transaction; damageMiddlePages later finds each b-tree's leaf pages through the dbstat table and
 * overwrites the middle one directly through QFile. The ASSERT_* macros return from these void
 * functions on the first failure, leaving the file as far as it was written.
 */
#include "support/fixture.h"

#include <QFile>

#include <map>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace songe::test {

void makeDictionary(const QString& fileName, const std::vector<Row>& rows)
{
    // Removing any earlier file first is needed because CREATE TABLE fails on an existing Mots.
    QFile::remove(fileName);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fileName.toUtf8().constData(), &db), SQLITE_OK);
    // A scratch file: no need to wait for the disk.
    sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;", nullptr, nullptr, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE Mots (Alpha TEXT, Nom TEXT, Texte TEXT);"
                               "CREATE INDEX MotsAlpha ON Mots (Alpha);", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO Mots VALUES (?1, ?2, ?3)", -1, &insert, nullptr), SQLITE_OK);
    for (const Row& row : rows) {
        // alpha is always bound as text; nom and texte bind NULL when they hold no value.
        const std::optional<QString> fields[] = {row.alpha, row.nom, row.texte};
        for (int i = 0; i < 3; ++i) {
            if (fields[i]) {
                const QByteArray utf8 = fields[i]->toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since utf8 is destroyed at the end
                // of each pass.
                sqlite3_bind_text(insert, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_null(insert, i + 1);
            }
        }
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        // Reset lets the statement run again; all three parameters are rebound on every row, so no
        // value carries over.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    ASSERT_EQ(sqlite3_close(db), SQLITE_OK);
}

void damageMiddlePages(const QString& fileName)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(fileName.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* leaves = nullptr;
    // dbstat, which needs SQLite built with it (the error message says so otherwise), lists every
    // page; keeping leaves and ordering by path gives each b-tree's leaves in key order, and
    // skipping sqlite_schema keeps the schema readable.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name, pageno FROM dbstat WHERE pagetype = 'leaf' AND name <> 'sqlite_schema' "
                                     "ORDER BY name, path", -1, &leaves, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    std::map<QString, std::vector<qint64>> pages;  // each b-tree's leaves in key order
    while (sqlite3_step(leaves) == SQLITE_ROW)
        pages[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(leaves, 0)))].push_back(sqlite3_column_int64(leaves, 1));
    sqlite3_finalize(leaves);
    sqlite3_stmt* size = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &size, nullptr);
    sqlite3_step(size);
    const qint64 pageSize = sqlite3_column_int64(size, 0);
    sqlite3_finalize(size);
    sqlite3_close(db);

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    for (const auto& [name, leafPages] : pages) {
        // At least three leaves so the middle one is neither the first nor the last.
        ASSERT_GE(leafPages.size(), 3u) << name.toStdString() << ": too few pages to damage the middle one";
        // Pages are numbered from 1, so page n starts at (n - 1) × pageSize: with five leaves the
        // third is chosen, and page 3 of 4096-byte pages starts at byte 8192.
        file.seek((leafPages[leafPages.size() / 2] - 1) * pageSize);
        file.write(QByteArray(pageSize, char(0x5A)));
    }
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
