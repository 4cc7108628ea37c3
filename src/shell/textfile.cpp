#include "shell/textfile.h"

#include "shell/failures.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <array>

namespace songe::textfile {
namespace {

// Unicode of the bytes 0x80 to 0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char encode(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    if (c <= 0x9F && kHighControls[c - 0x80] == 0)
        return static_cast<char>(c);  // a byte the code page leaves undefined, read as itself
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == c && c != 0)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

}  // namespace

QByteArray toWindows1252(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A character outside the basic plane is one "?", not two.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(encode(c.unicode()));
    }
    return bytes;
}

QString fromWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        char16_t c = b;
        if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0)
            c = kHighControls[b - 0x80];
        text[i] = QChar(c);
    }
    return text;
}

QStringList splitLines(QByteArrayView bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r')
            continue;
        lines.append(fromWindows1252(bytes.sliced(start, i - start)));
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(fromWindows1252(bytes.sliced(start)));
    return lines;
}

QString firstField(QByteArrayView bytes)
{
    qsizetype i = 0;
    while (i < bytes.size() && bytes[i] == ' ')
        ++i;
    if (i < bytes.size() && bytes[i] == '"') {
        const qsizetype start = i + 1;
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '"')
            ++end;
        return fromWindows1252(bytes.sliced(start, end - start));
    }
    qsizetype end = i;
    while (end < bytes.size() && bytes[end] != ',' && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
    return fromWindows1252(bytes.sliced(i, end - i));
}

bool exists(const QString& fileName)
{
    return QFileInfo(fileName).isFile();
}

Expected<QByteArray> readAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failureOf(Action::Read, fileName, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failureOf(Action::Read, fileName, file.errorString());
    return bytes;
}

Expected<void> replace(const QString& fileName, QByteArrayView bytes)
{
    QSaveFile file(fileName);
    // Unbuffered, so that a short write (a full disk) shows here: a buffered QSaveFile can
    // commit a truncated file and report success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(Action::Write, fileName, file.errorString());
    const qint64 written = file.write(bytes.data(), bytes.size());
    if (written != bytes.size()) {
        return failureOf(Action::Write, fileName,
                         QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(bytes.size()));
    }
    if (!file.commit())
        return failureOf(Action::Write, fileName, file.errorString());
    return {};
}

Expected<void> replaceWithLine(const QString& fileName, QStringView text)
{
    return replace(fileName, toWindows1252(text) + kLineEnd);
}

Expected<void> appendLine(const QString& fileName, QStringView line)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return failureOf(Action::Append, fileName, file.errorString());
    const QByteArray bytes = toWindows1252(line) + kLineEnd;
    if (file.write(bytes) != bytes.size())
        return failureOf(Action::Append, fileName, file.errorString());
    return {};
}

}  // namespace songe::textfile
