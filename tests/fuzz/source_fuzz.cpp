// The dictionary source compiler takes any bytes: a record or a message naming the line.
#include "dictionary/dictionarysource.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace songe;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto entries = dictionarysource::parseText(QStringLiteral("fuzz.txt"), bytes);
    if (!entries) {
        if (!entries.error().startsWith(QLatin1String("fuzz.txt:")))
            std::abort();
        return 0;
    }
    for (const auto& e : *entries) {
        if (e.alpha.size() != 1 || e.nom.trimmed().isEmpty())
            std::abort();
    }
    (void)dictionarysource::check(*entries, Language::French);
    return 0;
}
