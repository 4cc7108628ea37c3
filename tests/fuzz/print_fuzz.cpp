// Any line cut for the page ends, and what is logged is what was handed over.
#include "printing/printjob.h"
#include "support/recordingprinter.h"
#include "shell/text.h"
#include "shell/textfile.h"
#include "scratchfolder.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace songe;
    if (size < 2)
        return 0;
    const fuzz::InScratchFolder scratch;
    if (!scratch.ok())
        std::abort();

    RecordingPrinter printer;
    printer.charWidth = 1 + data[0] % 200;  // narrow to wide fonts
    printer.width = 2000 + 100 * data[1];   // narrow to wide pages
    const QString source = textfile::fromWindows1252(
        QByteArrayView(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2)));
    if (source.contains(u'\r'))
        return 0;  // a source line never holds a CR
    QFile::remove(QStringLiteral("Texte2.txt"));

    PrintJob job(printer);
    std::int16_t y = 300;
    const std::int16_t x = 500;
    job.CoupeLigne(source, y, x, static_cast<std::int16_t>(printer.width));

    // Every segment is logged after 10 spaces; together they give back the line, trailing
    // spaces apart, as a cut keeps every character.
    QFile log(QStringLiteral("Texte2.txt"));
    if (!log.open(QIODevice::ReadOnly))
        std::abort();
    QString joined;
    for (const QString& line : textfile::splitLines(log.readAll())) {
        if (!line.startsWith(QString(10, u' ')))
            std::abort();
        joined += line.mid(10);
    }
    if (textfile::toWindows1252(joined) != textfile::toWindows1252(text::trimTrailingSpaces(source)))
        std::abort();
    return 0;
}
