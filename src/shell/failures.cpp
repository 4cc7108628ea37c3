/*
 * Builds bilingual Failure messages from fixed wording tables indexed by the values of Action and
 * Refusal, so each table's order must follow its enum's. failureOf takes the wording for the
 * action and fills %1 with the file name and %2 with the reason, in English and in French; the
 * Refusal overload takes its reason from the second table in the matching language.
 */
#include "shell/failures.h"

namespace songe {
namespace {

struct Wording {
    const char16_t* english;
    const char16_t* french;
};

// By Action; %1 is the file, %2 the reason.
constexpr Wording kWordings[] = {
    {u"Cannot read %1: %2", u"Impossible de lire %1\u00A0: %2"},
    {u"Cannot write %1: %2", u"Impossible d'écrire %1\u00A0: %2"},
    {u"Cannot append to %1: %2", u"Impossible d'ajouter à %1\u00A0: %2"},
    {u"Cannot open the dictionary %1: %2", u"Impossible d'ouvrir le dictionnaire %1\u00A0: %2"},
    {u"Cannot query the dictionary %1: %2", u"Impossible d'interroger le dictionnaire %1\u00A0: %2"},
    {u"Cannot read the dictionary %1: %2", u"Impossible de lire le dictionnaire %1\u00A0: %2"},
    {u"Cannot open the help document %1: no such file",
     u"Impossible d'ouvrir le document d'aide %1\u00A0: ce fichier n'existe pas"},
    {u"Cannot open the help document %1: no viewer could be started",
     u"Impossible d'ouvrir le document d'aide %1\u00A0: aucun visualiseur n'a pu être lancé"},
    {u"The dictionary is already open in the folder %1: another Songe is using it. This one ends.",
     u"Le dictionnaire est déjà ouvert dans le dossier %1\u00A0: un autre Songe l'utilise. Celui-ci s'arrête."},
    {u"Cannot lock the folder %1: %2", u"Impossible de réserver le dossier %1\u00A0: %2"},
};

// By Refusal.
constexpr Wording kRefusals[] = {
    {u"it is a symbolic link, which is not followed", u"c'est un lien symbolique, qui n'est pas suivi"},
    {u"it is not a regular file", u"ce n'est pas un fichier ordinaire"},
    {u"it is larger than 8 MiB", u"il dépasse 8 Mio"},
};

// Both places filled in one pass: a wording that says its own reason has no %2, and a "%2"
// inside a file name stays as it is.
QString filled(const char16_t* wording, const QString& fileName, const QString& reason)
{
    const QString pattern = QString::fromUtf16(wording);
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        // Example: "Cannot read %1: %2" with file "a%2.txt" and reason "x" gives "Cannot read
        // a%2.txt: x", since inserted text is not scanned again; a '%' before any other character
        // is copied as it is.
        if (pattern[i] == u'%' && i + 1 < pattern.size() && (pattern[i + 1] == u'1' || pattern[i + 1] == u'2')) {
            out += pattern[i + 1] == u'1' ? fileName : reason;
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

Failure failureOf(Action action, const QString& fileName, const QString& reason)
{
    // The enumerator's value is the row: Read takes the first wording, LockFolder the tenth.
    const Wording& wording = kWordings[static_cast<int>(action)];
    return Failure{filled(wording.english, fileName, reason), filled(wording.french, fileName, reason)};
}

Failure failureOf(Action action, const QString& fileName, Refusal refusal)
{
    const Wording& wording = kWordings[static_cast<int>(action)];
    // Both rows come from the enum values, so the file name and reason end up in the same language
    // for each text.
    const Wording& reason = kRefusals[static_cast<int>(refusal)];
    return Failure{filled(wording.english, fileName, QString::fromUtf16(reason.english)),
                   filled(wording.french, fileName, QString::fromUtf16(reason.french))};
}

}  // namespace songe
