#include "dictionary/dictionarystore.h"

#include "shell/failures.h"

#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>

namespace songe {
namespace {

// Every comparison is SQLite's BINARY one on UTF-8: exact, case and accents included.
constexpr const char* kQueries[] = {
    "SELECT Alpha, Nom, Texte FROM Mots WHERE Alpha = ?1 ORDER BY rowid",
    "SELECT Nom FROM Mots WHERE Alpha = ?1 ORDER BY Nom",
    "SELECT rowid, Nom FROM Mots WHERE Alpha = ?1 AND Nom >= ?2 AND Nom < ?3",
    "SELECT Nom, Texte FROM Mots WHERE Alpha = ?1 AND Nom = ?2 ORDER BY rowid",
    "SELECT Texte FROM Mots WHERE rowid = ?1",
};

// No memory mapping: a file cut short while mapped kills the program (SIGBUS) where a read
// reports an error, and measured listings were no faster with it. The cache holds the index of
// a million words.
constexpr const char* kSettings = "PRAGMA mmap_size = 0; PRAGMA cache_size = -32768; PRAGMA temp_store = MEMORY;";

Failure failure(Action action, const QString& fileName, sqlite3* db)
{
    const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    return failureOf(action, fileName, reason);
}

QByteArrayView columnBytes(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QByteArrayView(text, sqlite3_column_bytes(statement, column));
}

std::optional<QString> textColumn(sqlite3_stmt* statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return std::nullopt;
    return QString::fromUtf8(columnBytes(statement, column));
}

void bindText(sqlite3_stmt* statement, int index, QByteArrayView bytes)
{
    // A zero-length text must not be bound as NULL, which nothing equals.
    sqlite3_bind_text(statement, index, bytes.data() ? bytes.data() : "", int(bytes.size()), SQLITE_STATIC);
}

}  // namespace

void DictionaryStore::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }
void DictionaryStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

DictionaryStore::DictionaryStore(QString fileName, std::unique_ptr<sqlite3, Closer> db,
                                 std::array<Statement, QueryCount> queries)
    : fileName_(std::move(fileName)), db_(std::move(db)), queries_(std::move(queries))
{
}

DictionaryStore::~DictionaryStore() = default;

Expected<std::unique_ptr<DictionaryStore>> DictionaryStore::open(const QString& fileName)
{
    // SQLite would wait for ever on a FIFO and read a device as a database.
    struct stat status {};
    if (::stat(QFile::encodeName(fileName).constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return failureOf(Action::OpenDictionary, fileName, Refusal::NotRegular);

    sqlite3* raw = nullptr;
    // One thread uses the store: no locking around every row.
    const int opened =
        sqlite3_open_v2(fileName.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK)
        return failure(Action::OpenDictionary, fileName, db.get());
    if (sqlite3_exec(db.get(), kSettings, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failure(Action::OpenDictionary, fileName, db.get());

    // Preparing the queries reads the schema: a file that is not a database, or that has no
    // table Mots, fails here rather than at the first listing.
    std::array<Statement, QueryCount> queries;
    for (int q = 0; q < QueryCount; ++q) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db.get(), kQueries[q], -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
            return failure(Action::ReadDictionary, fileName, db.get());
        queries[std::size_t(q)].reset(statement);
    }
    return std::unique_ptr<DictionaryStore>(new DictionaryStore(fileName, std::move(db), std::move(queries)));
}

Expected<void> DictionaryStore::run(Query query, const std::function<void(sqlite3_stmt*)>& bind,
                                    const std::function<bool(sqlite3_stmt*)>& onRow) const
{
    sqlite3_stmt* statement = queries_[std::size_t(query)].get();
    sqlite3_reset(statement);
    bind(statement);
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        if (onRow(statement)) {
            step = SQLITE_DONE;
            break;
        }
    }
    Expected<void> result = step == SQLITE_DONE ? Expected<void>() : failure(Action::ReadDictionary, fileName_, db_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

Expected<std::vector<WordRecord>> DictionaryStore::selectLetter(const QString& letter) const
{
    const QByteArray bound = letter.toUtf8();
    std::vector<WordRecord> records;
    auto read = run(Letter, [&](sqlite3_stmt* s) { bindText(s, 1, bound); }, [&](sqlite3_stmt* s) {
        records.push_back(WordRecord{textColumn(s, 0).value_or(QString()), textColumn(s, 1), textColumn(s, 2)});
        return false;
    });
    if (!read)
        return read.failure();
    return records;
}

Expected<void> DictionaryStore::forEachWord(const QString& letter, const std::function<void(QByteArrayView)>& onWord) const
{
    const QByteArray bound = letter.toUtf8();
    return run(Words, [&](sqlite3_stmt* s) { bindText(s, 1, bound); }, [&](sqlite3_stmt* s) {
        onWord(columnBytes(s, 0));
        return false;
    });
}

Expected<void> DictionaryStore::forEachWordStartingWith(const QString& letter, QByteArrayView prefix,
                                                        const std::function<void(qint64, QByteArrayView)>& onWord) const
{
    // The bytes that begin with the prefix are those from it up to the prefix with its last
    // byte raised by one (0xFF never occurs in UTF-8). With no such bound every text qualifies,
    // and every text sorts before any blob.
    QByteArray upper = prefix.toByteArray();
    while (!upper.isEmpty() && uchar(upper.back()) == 0xFF)
        upper.chop(1);
    if (!upper.isEmpty())
        upper.back() = char(uchar(upper.back()) + 1);
    const QByteArray bound = letter.toUtf8();
    return run(Range, [&](sqlite3_stmt* s) {
        bindText(s, 1, bound);
        bindText(s, 2, prefix);
        if (upper.isEmpty())
            sqlite3_bind_zeroblob(s, 3, 0);
        else
            bindText(s, 3, upper);
    }, [&](sqlite3_stmt* s) {
        onWord(sqlite3_column_int64(s, 0), columnBytes(s, 1));
        return false;
    });
}

Expected<void> DictionaryStore::forEachRecordOf(
    const QString& letter, const QString& word,
    const std::function<bool(QByteArrayView, std::optional<QByteArrayView>)>& onRecord) const
{
    const QByteArray boundLetter = letter.toUtf8();
    const QByteArray boundWord = word.toUtf8();
    return run(Record, [&](sqlite3_stmt* s) {
        bindText(s, 1, boundLetter);
        bindText(s, 2, boundWord);
    }, [&](sqlite3_stmt* s) {
        std::optional<QByteArrayView> texte;
        if (sqlite3_column_type(s, 1) != SQLITE_NULL)
            texte = columnBytes(s, 1);
        return onRecord(columnBytes(s, 0), texte);
    });
}

Expected<std::optional<QString>> DictionaryStore::texteOf(qint64 rowId) const
{
    std::optional<QString> texte;
    auto read = run(Texte, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 1, rowId); }, [&](sqlite3_stmt* s) {
        texte = textColumn(s, 0);
        return true;
    });
    if (!read)
        return read.failure();
    return texte;
}

}  // namespace songe
