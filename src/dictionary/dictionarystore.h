#pragma once

#include "shell/expected.h"

#include <QString>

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

// One dictionary file (an SQLite 3 database with the table Mots), opened read-only.
class DictionaryStore {
public:
    // Fails, naming the file, when it is missing, is not a database, or has no table Mots.
    static Expected<std::unique_ptr<DictionaryStore>> open(const QString& fileName);
    ~DictionaryStore();

    DictionaryStore(const DictionaryStore&) = delete;
    DictionaryStore& operator=(const DictionaryStore&) = delete;

    // Every record filed under `letter`, in insertion order. An empty result is not an error;
    // failing to read the file is. The letter is bound, never pasted into the statement, so a
    // quote is an ordinary letter that files no word.
    Expected<std::vector<WordRecord>> selectLetter(const QString& letter) const;

    const QString& fileName() const { return fileName_; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    DictionaryStore(QString fileName, std::unique_ptr<sqlite3, Closer> db,
                    std::unique_ptr<sqlite3_stmt, Closer> letterQuery);

    QString fileName_;
    std::unique_ptr<sqlite3, Closer> db_;
    std::unique_ptr<sqlite3_stmt, Closer> letterQuery_;
};

}  // namespace songe
