// The language file, read-me and print source readers take any bytes.
#include "shell/textfile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace songe::textfile;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));

    for (const QString& line : splitLines(bytes)) {
        if (line.contains(u'\r'))
            std::abort();  // a CR always ends a line
    }
    const QString field = firstField(bytes);
    if (field.size() > bytes.size())
        std::abort();

    // Every byte Windows-1252 defines comes back as it was.
    const QString text = fromWindows1252(bytes);
    const QByteArray again = toWindows1252(text);
    if (again.size() != bytes.size())
        std::abort();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (!undefined && again[i] != bytes[i])
            std::abort();
    }
    return 0;
}
