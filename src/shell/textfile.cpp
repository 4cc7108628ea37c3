#include "shell/textfile.h"

#include "shell/failures.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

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

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Opens `fileName` with `flags` and O_NOFOLLOW unless links are followed, then checks that it
// is a regular file. Non-blocking, so that a FIFO without a writer or reader does not hang.
Expected<int> openRegular(Action action, const QString& fileName, int flags, Links links, struct stat& status)
{
    const QByteArray path = QFile::encodeName(fileName);
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path.constData(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP && links == Links::Refuse)
            return failureOf(action, fileName, Refusal::SymbolicLink);
        if (error == ENXIO)  // a FIFO opened for writing without a reader
            return failureOf(action, fileName, Refusal::NotRegular);
        return failureOf(action, fileName, systemReason(error));
    }
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return failureOf(action, fileName, systemReason(error));
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return failureOf(action, fileName, Refusal::NotRegular);
    }
    return fd;
}

// Writes every byte; 0, or the errno of the write that came short.
int writeAll(int fd, QByteArrayView bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, static_cast<size_t>(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        written += n;
    }
    return 0;
}

bool isSymLink(const QString& fileName)
{
    return QFileInfo(fileName).isSymLink();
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

Expected<QByteArray> readAll(const QString& fileName, Links links)
{
    struct stat status {};
    const Expected<int> opened = openRegular(Action::Read, fileName, O_RDONLY, links, status);
    if (!opened)
        return opened.failure();
    const Descriptor fd(*opened);
    if (status.st_size > kMaxBytes)
        return failureOf(Action::Read, fileName, Refusal::TooLarge);

    // Up to one byte beyond the limit, in case the file grows while it is read.
    QByteArray bytes(static_cast<qsizetype>(status.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > kMaxBytes)
                return failureOf(Action::Read, fileName, Refusal::TooLarge);
            bytes.resize(std::min<qsizetype>(bytes.size() * 2 + 4096, kMaxBytes + 1));
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failureOf(Action::Read, fileName, systemReason(errno));
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return bytes;
}

Expected<void> replace(const QString& fileName, QByteArrayView bytes)
{
    // QSaveFile writes to the target of a link.
    if (isSymLink(fileName))
        return failureOf(Action::Write, fileName, Refusal::SymbolicLink);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureOf(Action::Write, fileName, file.errorString());
    // Written on the descriptor, so that a short write (a full disk) gives the system's reason:
    // QSaveFile says "Unknown error".
    if (const int error = writeAll(file.handle(), bytes); error != 0) {
        file.cancelWriting();
        return failureOf(Action::Write, fileName, systemReason(error));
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
    struct stat status {};
    const Expected<int> opened = openRegular(Action::Append, fileName, O_WRONLY | O_APPEND | O_CREAT, Links::Refuse, status);
    if (!opened)
        return opened.failure();
    const Descriptor fd(*opened);
    if (const int error = writeAll(fd.get(), toWindows1252(line) + kLineEnd); error != 0) {
        // Only this process appends: the file ended at its former size.
        (void)::ftruncate(fd.get(), status.st_size);
        return failureOf(Action::Append, fileName, systemReason(error));
    }
    return {};
}

}  // namespace songe::textfile
