/*
 * Builds random strings for stress-testing text input. Each string has up to five parts: a letter,
 * a piece from a fixed list, or an odd character. Every choice comes from the caller's generator,
 * so one seed always gives the same sequence of texts. Pasted text draws its odd characters from
 * ones no key types; typed text draws a capital instead.
 */
#include "hostiletext.h"


#include <QStringList>

namespace songe::test {
namespace {

// A uniform draw from 0 to count - 1, so callers pass a count of at least one.
std::size_t pick(std::mt19937_64& rng, std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(rng); }

}  // namespace

QString hostileText(std::mt19937_64& rng, bool pasted)
{
    static const QStringList pieces = {
        "ch", "cha", "chat", "CHATE", "chameau", "xy", "z", "zo", "b", "a", "e", "é", "ét", "gât", "l'", "œu", "<b",
        " ", "  ", "'", "\"", "%", "_", "*", "\\", ";", "--", "' OR '1'='1", "\" OR 1=1 --", "'; DROP TABLE Mots; --",
        "<b>gras</b>", "<i>", "</i>", "&amp;", "&#65;", "<br>", "<img src=x>", "<table><tr><td>", "\t", "\u00A0",
        "\u200B", "\u202E", "\u0301", "\uFFFD", "ŝ", "☃", "😀", "𝄞", "ÿ", "ß", "ﬁ", "İ", "\b", "\u007F", "€", "…",
    };
    static const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZéèêàçÉÈÂ0123456789");
    QString text;
    // Zero to five parts, so the text may be empty.
    const std::size_t parts = pick(rng, 6);
    for (std::size_t i = 0; i < parts; ++i) {
        // Draws 1 and 2 both take a piece, so half the parts are pieces, a quarter are letters and
        // a quarter are odd characters.
        switch (pick(rng, 4)) {
        case 0:
            text += letters[qsizetype(pick(rng, std::size_t(letters.size())))];
            break;
        case 1:
        case 2:
            text += pieces[qsizetype(pick(rng, std::size_t(pieces.size())))];
            break;
        default:
            if (pasted) {
                const char16_t odd[] = {u'\0', 0xD800, 0xDC00, u'\n', u'\r', 0x2028};
                text += QChar(odd[pick(rng, std::size(odd))]);
            } else {
                text += QChar(u'A' + char16_t(pick(rng, 26)));
            }
        }
    }
    // One text in 50 is repeated 1 to 60 times: "ch" repeated 60 times becomes 120 characters.
    if (pick(rng, 50) == 0) {
        text = text.repeated(1 + qsizetype(pick(rng, 60)));
    }
    return text;
}

}  // namespace songe::test
