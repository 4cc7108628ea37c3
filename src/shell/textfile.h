#pragma once

#include "shell/expected.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// The program's text files: single-byte Windows-1252, every written line ending with CR LF,
// named bare so that they live in the working folder.
namespace songe::textfile {

inline constexpr char kLineEnd[] = "\r\n";

// A character that Windows-1252 cannot hold becomes "?".
QByteArray toWindows1252(QStringView text);
QString fromWindows1252(QByteArrayView bytes);

// Lines end at CR LF or at a lone CR, neither kept; a lone LF stays inside its line.
// A last line without a line end still counts; an empty file has no lines.
QStringList splitLines(QByteArrayView bytes);

// The first field of a file read as the runtime's "Input #" reads one: leading spaces skipped;
// a quoted field runs to the next quote, quotes left out; any other to a comma or the line end.
QString firstField(QByteArrayView bytes);

// The largest file read: a read-me or an interpretation is a few kilobytes.
inline constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

enum class Links { Follow, Refuse };

bool exists(const QString& fileName);
// Reads a regular file of at most kMaxBytes; a FIFO, a device or a folder is refused without
// waiting on it. With Links::Refuse a symbolic link is refused too.
Expected<QByteArray> readAll(const QString& fileName, Links links = Links::Follow);

// The program's own output files are never written through a symbolic link: a link could
// overwrite, or create, a file outside the working folder.

// Replaces the whole file, atomically: a failure leaves the former content untouched.
Expected<void> replace(const QString& fileName, QByteArrayView bytes);
// Replaces the file with `text` and one CR LF, in Windows-1252.
Expected<void> replaceWithLine(const QString& fileName, QStringView text);
// Appends `line` and CR LF, creating the file when needed. A write cut short (a full disk)
// is taken back, so that the file still ends with a whole line.
Expected<void> appendLine(const QString& fileName, QStringView line);

}  // namespace songe::textfile
