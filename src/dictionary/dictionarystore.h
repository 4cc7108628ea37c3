#pragma once

#include "shell/expected.h"

#include <QByteArrayView>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace songe {

// One row of the table Mots. A field without a value (SQL NULL) has none here either.
struct WordRecord {
    QString alpha;
    std::optional<QString> nom;
    std::optional<QString> texte;
};

// One dictionary file (an SQLite 3 database with the table Mots), opened read-only. Each question has its own query; with the index on (Alpha, Nom) that the build makes,
// they read only the words they need, and a file without it gives the same answers, slower.
// The letter and the words are bound, never pasted into a statement, so a quote is an ordinary
// letter that files no word. An empty result is not an error; failing to read the file is.
class DictionaryStore {
public:
    // Fails, naming the file, when it is missing, is not a database, or has no table Mots.
    static Expected<std::unique_ptr<DictionaryStore>> open(const QString& fileName);
    ~DictionaryStore();

    DictionaryStore(const DictionaryStore&) = delete;
    DictionaryStore& operator=(const DictionaryStore&) = delete;

    // Every record filed under `letter`, whole, in insertion order.
    Expected<std::vector<WordRecord>> selectLetter(const QString& letter) const;

    // The UTF-8 of each word filed under `letter` (a word without value as empty), ascending by
    // bytes, which is by code point.
    Expected<void> forEachWord(const QString& letter, const std::function<void(QByteArrayView)>& onWord) const;

    // The row id and UTF-8 of each word under `letter` whose bytes begin with `prefix`, in no
    // particular order; words without value are left out.
    Expected<void> forEachWordStartingWith(const QString& letter, QByteArrayView prefix,
                                           const std::function<void(qint64, QByteArrayView)>& onWord) const;

    // The UTF-8 of each (word, text) under `letter` whose word's bytes equal `word`'s, in
    // insertion order, until `onRecord` answers true. A text without value comes as none.
    Expected<void> forEachRecordOf(const QString& letter, const QString& word,
                                   const std::function<bool(QByteArrayView, std::optional<QByteArrayView>)>& onRecord) const;

    // The text of the record `rowId`; none when it has no value or the record is gone.
    Expected<std::optional<QString>> texteOf(qint64 rowId) const;

    const QString& fileName() const { return fileName_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;
    enum Query { Letter, Words, Range, Record, Texte, QueryCount };

    DictionaryStore(QString fileName, std::unique_ptr<sqlite3, Closer> db, std::array<Statement, QueryCount> queries);

    // Runs `query` once `bind` has set its parameters, calling `onRow` per row until it answers true.
    Expected<void> run(Query query, const std::function<void(sqlite3_stmt*)>& bind,
                       const std::function<bool(sqlite3_stmt*)>& onRow) const;

    QString fileName_;
    std::unique_ptr<sqlite3, Closer> db_;
    std::array<Statement, QueryCount> queries_;
};

}  // namespace songe
