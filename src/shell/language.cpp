/*
 * Maps the stored language text to French or English, and reads and writes Langue.dat through the
 * textfile helpers.
 */
#include "shell/language.h"

#include "shell/textfile.h"

namespace songe {

Language languageOf(const QString& langue)
{
    // Any other text, including the empty text, means English.
    return langue == QStringLiteral("Français") ? Language::French : Language::English;
}

namespace languagefile {

bool exists()
{
    return textfile::exists(QString::fromLatin1(kFileName));
}

Expected<void> write(const QString& langue)
{
    return textfile::replaceWithLine(QString::fromLatin1(kFileName), langue);
}

Expected<QString> read()
{
    auto bytes = textfile::readAll(QString::fromLatin1(kFileName));
    // A failed read passes its failure on unchanged.
    if (!bytes)
        return bytes.failure();
    return textfile::firstField(*bytes);
}

}  // namespace languagefile
}  // namespace songe
