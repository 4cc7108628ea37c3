#include "dictionary/wordlists.h"

#include "dictionary/donnees.h"

#include "shell/language.h"
#include "shell/text.h"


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
    QStringList TabMots;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString Lettre(QChar{letter});
        auto SelMots = store.selectLetter(Lettre);
        if (!SelMots) {
            listing.stoppedBy = SelMots.failure();
            break;
        }
        TabMots.clear();
        TabMots.reserve(qsizetype(SelMots->size()));
        for (const WordRecord& record : *SelMots)
            TabMots.append(text::trimSpaces(record.nom.value_or(QString())));
        listing.count += qint64(SelMots->size());
        const qsizetype DernierMot = TabMots.size() - 1;
        Donnees::TrieMots(TabMots, 0, DernierMot);
        listing.words += TabMots;
    }
    return listing;
}

Expected<Listing> letterWords(const DictionaryStore& store, const QString& typed)
{
    const QString MotCherche = firstCharacter(text::trimSpaces(typed));
    auto SelMots = store.selectLetter(MotCherche);
    if (!SelMots)
        return SelMots.failure();
    QStringList TabMots;
    TabMots.reserve(qsizetype(SelMots->size()));
    for (const WordRecord& record : *SelMots)
        TabMots.append(record.nom.value_or(QString()));
    const qsizetype DernierMot = TabMots.size() - 1;
    Donnees::TrieMots(TabMots, 0, DernierMot);

    Listing listing;
    listing.count = qint64(SelMots->size());
    listing.words.reserve(TabMots.size());
    for (const QString& word : TabMots) {
        if (!text::trimSpaces(word).isEmpty())
            listing.words.append(word);
    }
    return listing;
}

QString countCaption(qint64 count, const QString& langue)
{
    return QStringLiteral(" %1  %2").arg(count).arg(inLanguage(langue, QStringLiteral("Mots"), QStringLiteral("Words")));
}

Expected<QStringList> wordsStartingWith(const DictionaryStore& store, const QString& typed)
{
    const QString sought = text::trimSpaces(typed);
    auto records = store.selectLetter(firstCharacter(sought));
    if (!records)
        return records.failure();
    QStringList matches;
    for (const WordRecord& record : *records) {
        if (!record.nom)
            continue;
        const QString word = text::trimSpaces(*record.nom);
        if (word.startsWith(sought, Qt::CaseSensitive))
            matches.append(word);
    }
    return matches;
}

Expected<std::optional<QString>> interpretationOf(const DictionaryStore& store, const QString& word)
{
    auto records = store.selectLetter(firstCharacter(word));
    if (!records)
        return records.failure();
    for (const WordRecord& record : *records) {
        if (record.nom && *record.nom == word)
            return std::optional<QString>(record.texte.value_or(QString()));
    }
    return std::optional<QString>();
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
