// A dictionary file of any bytes opens, lists and searches, or fails with a message naming it.
#include "dictionary/dictionarystore.h"
#include "dictionary/wordlists.h"
#include "scratchfolder.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

// Aborts unless the message holds the full path, so every failure the store reports says which
// file it was.
void mustName(const QString& message, const QString& fileName)
{
    if (!message.contains(fileName))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace songe;
    // An absolute path in the target's scratch folder. The file is truncated on each input, so no
    // bytes from a longer earlier input remain.
    const QString fileName = fuzz::InScratchFolder::path() + QStringLiteral("/Songe.mdb");
    {
        QFile file(fileName);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }

    auto store = DictionaryStore::open(fileName);
    if (!store) {
        mustName(store.error(), fileName);
        return 0;
    }
    // A listing may stop partway with a message, but its count must still be at least the number
    // of words it kept.
    const wordlists::Listing all = wordlists::allWords(**store);
    if (all.stoppedBy)
        mustName(all.stoppedBy->message, fileName);
    if (all.count < all.words.size())
        std::abort();  // every entry comes from a record read

    // A plain letter, one padded with spaces and a lone quote. Each must fail naming the file, or
    // give a listing whose count covers its words.
    for (const QString& typed : {QStringLiteral("C"), QStringLiteral(" a "), QStringLiteral("'")}) {
        if (auto letter = wordlists::letterWords(**store, typed); !letter)
            mustName(letter.error(), fileName);
        else if (letter->count < letter->words.size())
            std::abort();
    }
    if (auto matches = wordlists::wordsStartingWith(**store, QStringLiteral("CH")); !matches) {
        mustName(matches.error(), fileName);
    } else {
        for (const QString& word : matches->words) {
            // Matches are compared against the prefix exactly as given, in capitals.
            if (!word.startsWith(QLatin1String("CH")))
                std::abort();
        }
    }
    // Only a failure is checked here; a found interpretation is not looked at.
    if (auto found = wordlists::interpretationOf(**store, QStringLiteral("CHAT")); !found)
        mustName(found.error(), fileName);
    return 0;
}
