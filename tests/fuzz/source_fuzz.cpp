// The dictionary source compiler and its checks take any bytes: a record or a message naming the line.
#include "dictionary/contentcheck.h"
#include "dictionary/dictionarysource.h"

#include <cstdint>
#include <initializer_list>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace songe;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto entries = dictionarysource::parseText(QStringLiteral("fuzz.txt"), bytes);
    // A rejected source passes only if its message begins with the name given to parseText and a
    // colon.
    if (!entries) {
        if (!entries.error().startsWith(QLatin1String("fuzz.txt:")))
            std::abort();
        return 0;
    }
    // Each accepted record must hold exactly one character in alpha and a nom that is not blank.
    for (const auto& e : *entries) {
        if (e.alpha.size() != 1 || e.nom.trimmed().isEmpty())
            std::abort();
    }
    for (const Language language : {Language::French, Language::English}) {
        (void)dictionarysource::check(*entries, language);
        const auto report = contentcheck::run(*entries, language, QStringList{QStringLiteral("A")});
        (void)contentcheck::format(report, -1);
    }
    return 0;
}
