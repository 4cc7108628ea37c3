#pragma once

#include "shell/expected.h"

#include <QString>

namespace songe {

// The working folder, held by one program at a time: two programs in one folder would cross
// their files. The lock is the system's advisory lock on the folder itself, so taking it
// creates and writes nothing, and it goes with the program however the program ends.
class FolderLock {
public:
    // The lock of `folder`; fails when another program holds it.
    static Expected<FolderLock> take(const QString& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace songe
