/*
 * Turns the pipe-separated UTF-8 source lines into Entry records, checks the structure rules over
 * them all, and compiles them into a SQLite table. parse and parseText pass every line through
 * parseInto, which collects each bad line instead of stopping, and then fail as a whole if any
 * line was bad. check uses links to split each text into its body and its redirect or See also
 * targets, and it resolves targets only once every headword is known. write builds the database
 * under a .part name and renames it into place only when it is complete.
 */
#include "dictionary/dictionarysource.h"

#include "shell/textfile.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace songe::dictionarysource {
namespace {

QString where(const QString& file, int line)
{
    return QStringLiteral("%1:%2").arg(file).arg(line);
}

// Resolves the two escapes of a source text; any other backslash sequence is an error.
bool unescape(const QString& raw, QString& out, QString& reason)
{
    out.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] != u'\\') {
            out.append(raw[i]);
            continue;
        }
        const QChar next = i + 1 < raw.size() ? raw[i + 1] : QChar();
        if (next == u'n') {
            out.append(QLatin1String("\r\n"));
        } else if (next == u'\\') {
            out.append(u'\\');
        } else {
            reason = QStringLiteral("unknown escape \\%1 (only \\n and \\\\ are allowed)").arg(next);
            return false;
        }
        ++i;
    }
    return true;
}


}  // namespace

namespace {

// Appends the records of one source to `entries`, and each bad line to `problems`.
void parseInto(const QString& file, QByteArrayView bytes, std::vector<Entry>& entries, QStringList& problems)
{
    qsizetype start = 0;
    // Looping while start <= size reads a last line that has no final newline. A source that ends
    // in a newline yields one more empty line, which is skipped below. Line numbers count every
    // line, blank and comment lines included.
    for (int n = 0; start <= bytes.size(); ++n) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView raw = bytes.sliced(start, end - start);
        start = end + 1;
        const QString place = where(file, n + 1);
        // A fresh stateless decoder for each line keeps an error in one line from carrying into
        // the next.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        QString line = utf8(raw);
        if (utf8.hasError()) {
            problems << place + QStringLiteral(": not UTF-8 text");
            continue;
        }
        // Dropping one trailing CR lets sources with CR LF line ends parse the same way.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first two bars split the line, so the text may hold more bars: "A|ABC|x|y"
        // gives the text "x|y".
        const qsizetype firstBar = line.indexOf(u'|');
        const qsizetype secondBar = firstBar < 0 ? -1 : line.indexOf(u'|', firstBar + 1);
        if (secondBar < 0) {
            problems << place + QStringLiteral(": fewer than three fields (ALPHA|NOM|TEXTE)");
            continue;
        }
        Entry entry{line.left(firstBar), line.mid(firstBar + 1, secondBar - firstBar - 1), {}, file, n + 1};
        QString reason;
        // The checks run in order, and only the first one that fails is reported for the line.
        if (entry.alpha.size() != 1)
            reason = QStringLiteral("ALPHA must be one character, not \"%1\"").arg(entry.alpha);
        else if (entry.nom.trimmed().isEmpty())
            reason = QStringLiteral("empty headword");
        else
            unescape(line.mid(secondBar + 1), entry.texte, reason);
        // A bad line is listed and skipped while parsing goes on, so one run reports every bad
        // line.
        if (!reason.isEmpty()) {
            problems << place + QStringLiteral(": ") + reason;
            continue;
        }
        entries.push_back(std::move(entry));
    }
}

}  // namespace

Expected<std::vector<Entry>> parseText(const QString& file, QByteArrayView bytes)
{
    std::vector<Entry> entries;
    QStringList problems;
    parseInto(file, bytes, entries, problems);
    if (!problems.isEmpty())
        return Failure{problems.join(u'\n')};
    return entries;
}

Expected<std::vector<Entry>> parse(const QStringList& files)
{
    std::vector<Entry> entries;
    QStringList problems;
    for (const QString& file : files) {
        QFile source(file);
        // An unreadable file is reported and the other files are still parsed, so all problems
        // arrive in one failure.
        if (!source.open(QIODevice::ReadOnly)) {
            problems << QStringLiteral("%1: cannot read: %2").arg(file, source.errorString());
            continue;
        }
        parseInto(file, source.readAll(), entries, problems);
    }
    if (!problems.isEmpty())
        return Failure{problems.join(u'\n')};
    return entries;
}

// A redirect must fill the whole trimmed text, with capitals, spaces, commas and hyphens ending in
// a period, and it returns with an empty body. Otherwise the first See also match cuts the text:
// "Text. See also: OAK, PALM TREE." gives the body "Text. ", the targets OAK and PALM TREE, and
// endsWithStop true. A text with neither keeps endsWithStop at its default, true.
Links links(const QString& texte, Language language)
{
    static const QRegularExpression frenchRedirect(QStringLiteral("^Voir[ \u00A0]?: ?([A-Z][A-Z ,-]*)\\.$"));
    static const QRegularExpression englishRedirect(QStringLiteral("^See: ?([A-Z][A-Z ,-]*)\\.$"));
    static const QRegularExpression frenchSeeAlso(QStringLiteral("Voir aussi[ \u00A0]:"));
    static const QRegularExpression englishSeeAlso(QStringLiteral("See also:"));
    const bool french = language == Language::French;
    auto split = [](const QString& list) {
        QStringList targets;
        for (const QString& target : list.split(u','))
            targets << target.trimmed();
        return targets;
    };

    Links out;
    const QString trimmed = texte.trimmed();
    if (const auto redirect = (french ? frenchRedirect : englishRedirect).match(trimmed); redirect.hasMatch()) {
        out.redirect = true;
        out.targets = split(redirect.captured(1));
        return out;
    }
    out.body = texte;
    const auto seeAlso = (french ? frenchSeeAlso : englishSeeAlso).match(texte);
    if (!seeAlso.hasMatch())
        return out;
    out.seeAlso = true;
    out.body = texte.left(seeAlso.capturedStart());
    QString tail = texte.mid(seeAlso.capturedEnd()).trimmed();
    out.endsWithStop = tail.endsWith(u'.');
    if (out.endsWithStop)
        tail.chop(1);
    out.targets = split(tail);
    return out;
}

QStringList check(const std::vector<Entry>& entries, Language language)
{
    static const QRegularExpression headwordForm(QStringLiteral("^[A-Z][A-Z -]*$"));
    // Splits after ., ! or ? when whitespace follows, or at each CR LF.
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?])\\s+|\\r\\n"));

    QStringList problems;
    // Duplicates are keyed on ALPHA and headword together, but cross references are resolved by
    // headword alone through `names`.
    QHash<QString, QString> headwords;  // "alpha|nom" → where it stands
    QSet<QString> names;
    QSet<QString> redirects;
    QHash<QString, QString> sentences;  // sentence → where it first stands
    std::vector<std::pair<const Entry*, Links>> references;

    for (const Entry& e : entries) {
        const QString place = where(e.file, e.line);
        auto problem = [&](const QString& reason) { problems << place + QStringLiteral(": ") + reason; };

        if (!headwordForm.match(e.nom).hasMatch())
            problem(QStringLiteral("headword \"%1\" is not in capitals without accents").arg(e.nom));
        if (e.alpha != e.nom.left(1))
            problem(QStringLiteral("ALPHA \"%1\" is not the first letter of %2").arg(e.alpha, e.nom));
        const QString key = e.alpha + u'|' + e.nom;
        if (headwords.contains(key))
            problem(QStringLiteral("headword %1 already stands at %2").arg(e.nom, headwords[key]));
        else
            headwords.insert(key, place);
        names.insert(e.nom);

        const QString full = e.texte + e.nom;
        for (QChar c : full) {
            // A character with no Windows-1252 form converts to "?", so a literal question mark is
            // excluded from the test. Only the first such character of an entry is reported.
            if (textfile::toWindows1252(QString(c)) == "?" && c != u'?') {
                problem(QStringLiteral("character U+%1 does not exist in Windows-1252")
                            .arg(c.unicode(), 4, 16, QLatin1Char('0')));
                break;
            }
        }

        Links found = links(e.texte, language);
        if (found.redirect)
            redirects.insert(e.nom);
        if (!found.endsWithStop)
            problem(QStringLiteral("the cross-reference sentence must end the text with \".\""));
        for (const QString& raw : found.body.split(sentenceEnd, Qt::SkipEmptyParts)) {
            // simplified folds runs of whitespace, so two sentences that differ only in spacing
            // still count as a repeat.
            const QString sentence = raw.simplified();
            if (sentence.isEmpty())
                continue;
            if (sentences.contains(sentence))
                problem(QStringLiteral("sentence repeated from %1: %2").arg(sentences[sentence], sentence.left(60)));
            else
                sentences.insert(sentence, place);
        }
        if (!found.targets.isEmpty())
            references.emplace_back(&e, std::move(found));
    }
    // This pass runs after every headword is in `names`, so a reference to a later entry resolves.
    // Only a redirect that points to another redirect is refused; a See also target may itself be
    // a redirect.
    for (const auto& [entry, found] : references) {
        for (const QString& target : found.targets) {
            const QString place = where(entry->file, entry->line);
            if (!names.contains(target))
                problems << place + QStringLiteral(": cross reference \"%1\" names no headword").arg(target);
            else if (found.redirect && redirects.contains(target))
                problems << place + QStringLiteral(": redirect to %1, itself a redirect").arg(target);
        }
    }
    return problems;
}

Expected<void> write(const QString& fileName, const std::vector<Entry>& entries)
{
    const QString partial = fileName + QStringLiteral(".part");
    // A .part file left by an earlier failed run is removed so that the new database starts empty.
    QFile::remove(partial);
    struct Closer {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
    };
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(partial.toUtf8().constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // The handle is owned at once because sqlite3_open_v2 can return one even when opening fails,
    // so every return closes it.
    std::unique_ptr<sqlite3, Closer> db(raw);
    // The error message is read before the handle is closed and the partial file removed, since
    // closing ends the life of the message.
    auto fail = [&](const char* what) {
        Failure f{QStringLiteral("%1 %2: %3").arg(QLatin1String(what), fileName,
                                                  QString::fromUtf8(db ? sqlite3_errmsg(db.get()) : "out of memory"))};
        db.reset();
        QFile::remove(partial);
        return f;
    };
    if (opened != SQLITE_OK)
        return fail("Cannot create");

    const char* schema =
        "BEGIN;"
        "CREATE TABLE Mots (Alpha TEXT, Nom TEXT, Texte TEXT);";
    if (sqlite3_exec(db.get(), schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("Cannot create");

    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(db.get(), "INSERT INTO Mots (Alpha, Nom, Texte) VALUES (?1, ?2, ?3)", -1, &insert,
                           nullptr) != SQLITE_OK)
        return fail("Cannot write");
    bool written = true;
    for (const Entry& e : entries) {
        const QByteArray fields[] = {e.alpha.toUtf8(), e.nom.toUtf8(), e.texte.toUtf8()};
        for (int i = 0; i < 3; ++i)
            sqlite3_bind_text(insert, i + 1, fields[i].constData(), int(fields[i].size()), SQLITE_TRANSIENT);
        // Resetting after each row lets the one prepared statement insert the next row, and any
        // failure stops the loop.
        written = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
        if (!written)
            break;
    }
    // The statement is finalized before the index is built and the connection closed, because
    // SQLite will not close a connection that still has statements open.
    sqlite3_finalize(insert);
    // Built after the rows, the index lies in pages of its own, in order: a letter's words are
    // read from it alone, already sorted, and a word is found by one lookup.
    if (!written
        || sqlite3_exec(db.get(), "CREATE INDEX MotsAlphaNom ON Mots (Alpha, Nom); COMMIT;", nullptr, nullptr, nullptr)
               != SQLITE_OK)
        return fail("Cannot write");
    // release hands the handle to an explicit close whose result is checked, and the Closer no
    // longer owns it.
    if (sqlite3_close(db.release()) != SQLITE_OK) {
        QFile::remove(partial);
        return Failure{QStringLiteral("Cannot close %1").arg(fileName)};
    }
    // rename(2) replaces the target in one step, so a reader never sees half a dictionary.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(fileName).constData()) != 0) {
        QFile::remove(partial);
        return Failure{QStringLiteral("Cannot replace %1").arg(fileName)};
    }
    return {};
}

}  // namespace songe::dictionarysource
