#include "benchdictionary.h"

#include "dictionary/dictionarysource.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace songe::bench {
namespace {

// Words per letter in the shipped French dictionary.
constexpr int kLetterMix[26] = {40, 57, 115, 18, 40, 46, 25, 21, 8, 18, 7, 29, 55, 17, 24, 82, 3, 29, 39, 48, 4, 42, 3, 2, 5, 4};

// The capitals of `n` in base 26: an ending that makes each word unique.
QString suffix(int n)
{
    QString s;
    do {
        s.prepend(QChar(u'A' + n % 26));
        n /= 26;
    } while (n > 0);
    return s;
}

QString wordOf(std::mt19937& random, int letter, int index)
{
    QString word(QChar(u'A' + letter));
    const int length = std::uniform_int_distribution<int>(1, 7)(random);
    for (int i = 0; i < length; ++i)
        word += QChar(u'A' + std::uniform_int_distribution<int>(0, 25)(random));
    return word + suffix(index);
}

}  // namespace

QString& dataDir()
{
    static QString dir = QStringLiteral("bench-data");
    return dir;
}

QString uniqueWord(int words)
{
    // Generation is replayed up to the middle word: its suffix makes it unique and no other
    // word of the same letter begins with it whole.
    std::mt19937 random{unsigned(words)};
    std::discrete_distribution<int> letters(std::begin(kLetterMix), std::end(kLetterMix));
    QString word;
    for (int i = 0; i <= words / 2; ++i) {
        const int letter = letters(random);
        word = wordOf(random, letter, i);
    }
    return word;
}

QString commonPrefix()
{
    return QStringLiteral("CA");
}

QString realisticDictionary(int words)
{
    QDir().mkpath(dataDir());
    const QString file = QDir(dataDir()).filePath(QStringLiteral("songe-%1.mdb").arg(words));
    if (QFile::exists(file))
        return file;
    std::fprintf(stderr, "Making %s (once; kept for later runs)...\n", qPrintable(file));

    std::mt19937 random{unsigned(words)};
    std::discrete_distribution<int> letters(std::begin(kLetterMix), std::end(kLetterMix));
    // Texts are shared between words so that a million of them fit in memory while written.
    std::mt19937 textRandom(7);
    QStringList texts;
    for (int t = 0; t < 1000; ++t) {
        QString text;
        while (text.size() < 440)
            text += wordOf(textRandom, std::uniform_int_distribution<int>(0, 25)(textRandom), t).toLower() + u' ';
        texts << text.trimmed() + u'.';
    }
    std::vector<dictionarysource::Entry> entries;
    entries.reserve(std::size_t(words));
    for (int i = 0; i < words; ++i) {
        const int letter = letters(random);
        QString word = wordOf(random, letter, i);
        entries.push_back({QString(QChar(u'A' + letter)), std::move(word), texts[i % texts.size()], {}, i + 1});
    }
    if (auto written = dictionarysource::write(file, entries); !written) {
        std::fprintf(stderr, "%s\n", qPrintable(written.error()));
        std::abort();
    }
    return file;
}

}  // namespace songe::bench
