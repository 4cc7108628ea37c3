#include "dictionary/dictionarystore.h"

#include "shell/failures.h"

#include <QFile>

#include <sqlite3.h>
#include <sys/stat.h>

namespace songe {
namespace {

constexpr char kLetterQuery[] = "SELECT Alpha, Nom, Texte FROM Mots WHERE Alpha = ?1 ORDER BY rowid";

Failure failure(Action action, const QString& fileName, sqlite3* db)
{
    const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
    return failureOf(action, fileName, reason);
}

std::optional<QString> textColumn(sqlite3_stmt* statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

}  // namespace

void DictionaryStore::Closer::operator()(sqlite3* db) const { sqlite3_close(db); }
void DictionaryStore::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

DictionaryStore::DictionaryStore(QString fileName, std::unique_ptr<sqlite3, Closer> db,
                                 std::unique_ptr<sqlite3_stmt, Closer> letterQuery)
    : fileName_(std::move(fileName)), db_(std::move(db)), letterQuery_(std::move(letterQuery))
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
    const int opened = sqlite3_open_v2(fileName.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK)
        return failure(Action::OpenDictionary, fileName, db.get());

    // Preparing the one query reads the schema: a file that is not a database, or that has
    // no table Mots, fails here rather than at the first listing.
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db.get(), kLetterQuery, -1, &statement, nullptr) != SQLITE_OK)
        return failure(Action::ReadDictionary, fileName, db.get());
    std::unique_ptr<sqlite3_stmt, Closer> letterQuery(statement);
    return std::unique_ptr<DictionaryStore>(new DictionaryStore(fileName, std::move(db), std::move(letterQuery)));
}

Expected<std::vector<WordRecord>> DictionaryStore::selectLetter(const QString& letter) const
{
    sqlite3_stmt* statement = letterQuery_.get();
    sqlite3_reset(statement);
    const QByteArray bound = letter.toUtf8();
    if (sqlite3_bind_text(statement, 1, bound.constData(), int(bound.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        return failure(Action::QueryDictionary, fileName_, db_.get());

    std::vector<WordRecord> records;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        records.push_back(WordRecord{textColumn(statement, 0).value_or(QString()), textColumn(statement, 1),
                                     textColumn(statement, 2)});
    }
    const bool done = step == SQLITE_DONE;
    Expected<std::vector<WordRecord>> result = done ? Expected<std::vector<WordRecord>>(std::move(records))
                                                    : failure(Action::ReadDictionary, fileName_, db_.get());
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return result;
}

}  // namespace songe
