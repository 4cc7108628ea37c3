#pragma once

#include "shell/expected.h"

#include <QString>

namespace songe {

// French only for exactly "Français": same characters, same case, nothing around it.
Language languageOf(const QString& langue);

// The French or the English text, by the language of `langue`.
inline QString inLanguage(const QString& langue, const QString& french, const QString& english)
{
    return languageOf(langue) == Language::French ? french : english;
}

// Langue.dat keeps the chosen language between runs: the text, then CR LF.
namespace languagefile {

inline constexpr char kFileName[] = "Langue.dat";

bool exists();
Expected<void> write(const QString& langue);
// The first field of the file; an empty file reads as the empty text.
Expected<QString> read();

}  // namespace languagefile
}  // namespace songe
