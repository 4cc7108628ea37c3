/*
 * Takes an exclusive, non-blocking flock on the working folder's own directory descriptor and
 * keeps that descriptor open for as long as the FolderLock lives; a move hands it over and leaves
 * -1 behind.
 */
#include "shell/folderlock.h"

#include "shell/failures.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace songe {

Expected<FolderLock> FolderLock::take(const QString& folder)
{
    // O_CLOEXEC keeps started programs from inheriting the descriptor and so holding the lock.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return failureOf(Action::LockFolder, folder, QString::fromLocal8Bit(std::strerror(errno)));
    // LOCK_NB fails at once instead of waiting when another process holds the lock.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is saved before close can change it.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK)
            return failureOf(Action::FolderInUse, folder, {});
        return failureOf(Action::LockFolder, folder, QString::fromLocal8Bit(std::strerror(error)));
    }
    return FolderLock(fd);
}

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept
{
    if (this != &other) {
        // The lock held so far is released before the other's is taken over.
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::~FolderLock()
{
    if (fd_ >= 0)
        ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace songe
