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
};

// By Refusal.
constexpr Wording kRefusals[] = {
    {u"it is a symbolic link, which is not followed", u"c'est un lien symbolique, qui n'est pas suivi"},
    {u"it is not a regular file", u"ce n'est pas un fichier ordinaire"},
    {u"it is larger than 8 MiB", u"il dépasse 8 Mio"},
};

}  // namespace

Failure failureOf(Action action, const QString& fileName, const QString& reason)
{
    const Wording& wording = kWordings[static_cast<int>(action)];
    return Failure{QString::fromUtf16(wording.english).arg(fileName, reason),
                   QString::fromUtf16(wording.french).arg(fileName, reason)};
}

Failure failureOf(Action action, const QString& fileName, Refusal refusal)
{
    const Wording& wording = kWordings[static_cast<int>(action)];
    const Wording& reason = kRefusals[static_cast<int>(refusal)];
    return Failure{QString::fromUtf16(wording.english).arg(fileName, QString::fromUtf16(reason.english)),
                   QString::fromUtf16(wording.french).arg(fileName, QString::fromUtf16(reason.french))};
}

}  // namespace songe
