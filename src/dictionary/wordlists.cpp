#include "dictionary/wordlists.h"

#include "dictionary/donnees.h"

#include "shell/language.h"
#include "shell/text.h"

#include <algorithm>

namespace songe::wordlists {

QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return {};
    return text.left(text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1);
}

Listing allWords(const DictionaryStore& store)
{
    Listing listing;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString Lettre(QChar{letter});
        const qsizetype first = listing.words.size();
        qint64 NbMots = 0;
        auto read = store.forEachWord(Lettre, [&](QByteArrayView word) {
            listing.words.appendUtf8(word, true);
            ++NbMots;
        });
        if (!read) {
            // The failing letter adds nothing; the letters before it stay.
            listing.words.removeLast(listing.words.size() - first);
            listing.stoppedBy = read.failure();
            listing.stoppedAt = Lettre;
            break;
        }
        listing.count += NbMots;
        // The words come in the index's byte order; trimming, or characters beyond U+FFFF,
        // can leave them out of ordinal order, and only then are they sorted.
        listing.words.sortFrom(first);
    }
    return listing;
}

namespace {

bool blank(QByteArrayView utf8)
{
    // Only the byte 0x20 decodes to a space.
    return std::all_of(utf8.begin(), utf8.end(), [](char c) { return c == ' '; });
}

}  // namespace

Expected<Listing> letterWords(const DictionaryStore& store, const QString& typed)
{
    const QString MotCherche = firstCharacter(text::trimSpaces(typed));
    Listing listing;
    auto read = store.forEachWord(MotCherche, [&](QByteArrayView word) {
        ++listing.count;
        if (!blank(word))
            listing.words.appendUtf8(word);
    });
    if (!read)
        return read.failure();
    listing.words.sortFrom(0);
    return listing;
}

QString countCaption(qint64 count, const QString& langue)
{
    return QStringLiteral(" %1  %2").arg(count).arg(inLanguage(langue, QStringLiteral("Mots"), QStringLiteral("Words")));
}

QString listingStoppedMessage(const QString& langue, const QString& fileName, const Listing& listing)
{
    const QString reason = listing.stoppedBy ? listing.stoppedBy->text(languageOf(langue)) : QString();
    return inLanguage(langue,
                      QStringLiteral("Le dictionnaire %1 ne peut plus être lu : la liste s'arrête avant la lettre %2.\n%3"),
                      QStringLiteral("The dictionary %1 cannot be read any further: the list stops before the letter %2.\n%3"))
        .arg(fileName, listing.stoppedAt, reason);
}

Expected<Matches> wordsStartingWith(const DictionaryStore& store, const QString& typed)
{
    const QString sought = text::trimSpaces(typed);
    const QString letter = firstCharacter(sought);

    // Only words whose bytes begin with the sought ones, or with a space that trimming takes
    // away, can match. A high surrogate ending the sought text is half of a character the
    // words hold whole, so the range stops before it.
    QString bytePrefix = sought;
    if (!bytePrefix.isEmpty() && bytePrefix.back().isHighSurrogate())
        bytePrefix.chop(1);
    struct Found {
        qint64 rowId;
        QString word;
        bool storedTrimmed;
    };
    std::vector<Found> found;
    const auto collect = [&](qint64 rowId, QByteArrayView bytes) {
        const QString stored = QString::fromUtf8(bytes);
        QString word = text::trimSpaces(stored);
        if (word.startsWith(sought, Qt::CaseSensitive))
            found.push_back({rowId, std::move(word), stored.size() == word.size()});
    };
    const QByteArray prefix = bytePrefix.toUtf8();
    auto read = store.forEachWordStartingWith(letter, prefix, collect);
    if (read && !prefix.isEmpty())
        read = store.forEachWordStartingWith(letter, " ", collect);
    if (!read)
        return read.failure();
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.rowId < b.rowId; });

    Matches matches;
    matches.words.reserve(qsizetype(found.size()));
    for (const Found& f : found)
        matches.words.append(f.word);
    if (found.size() != 1)
        return matches;

    // The display looks the word up under its first character. The only record that can hold
    // it is the match itself, when stored without spaces: its text is read by its row alone.
    const Found& only = found.front();
    if (only.storedTrimmed && firstCharacter(only.word) == letter) {
        auto texte = store.texteOf(only.rowId);
        if (!texte)
            return texte.failure();
        matches.interpretation = texte->value_or(QString());
        return matches;
    }
    auto looked = interpretationOf(store, only.word);
    if (!looked)
        return looked.failure();
    matches.interpretation = *looked;
    return matches;
}

Expected<std::optional<QString>> interpretationOf(const DictionaryStore& store, const QString& word)
{
    std::optional<QString> found;
    auto read = store.forEachRecordOf(firstCharacter(word), word, [&](QByteArrayView nom, std::optional<QByteArrayView> texte) {
        if (QString::fromUtf8(nom) != word)
            return false;
        found = texte ? QString::fromUtf8(*texte) : QString();
        return true;
    });
    if (!read)
        return read.failure();
    return found;
}

QString displayedText(const QString& heading, const QString& interpretation)
{
    return heading + QStringLiteral("\r\n\r\n") + interpretation;
}

char32_t capitalised(char32_t key)
{
    return QChar::toUpper(key);
}

QString searchPrompt(const QString& langue)
{
    return inLanguage(langue, QStringLiteral("MOT RECHERCHER"), QStringLiteral("WORD to SEARCH FOR"));
}

QString notFoundMessage(const QString& langue, const QString& typed)
{
    return inLanguage(langue, QStringLiteral(" PAS DE  "), QStringLiteral(" NOT OF  ")) + u'"' + typed + u'"';
}

}  // namespace songe::wordlists
