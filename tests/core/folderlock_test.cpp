/*
 * Tests FolderLock::take on a temporary folder. While one lock is held, a second take fails with
 * an English "already open" and a French "déjà ouvert" message. Moving a lock keeps the folder
 * held, and destroying its last holder frees it. A folder that does not exist gives an error
 * naming it.
 */
#include "shell/folderlock.h"
#include "support/printto.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace songe {
namespace {

TEST(FolderLock, OneHolderAtATimeAndFreeOnceItGoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::optional<FolderLock> first;
    {
        auto taken = FolderLock::take(dir.path());
        ASSERT_TRUE(taken.ok()) << taken.error().toStdString();
        // The lock is moved into an optional outside the block, so it stays held after taken goes
        // out of scope.
        first.emplace(std::move(*taken));
    }
    auto second = FolderLock::take(dir.path());
    ASSERT_FALSE(second.ok());
    EXPECT_TRUE(second.error().contains(QStringLiteral("already open"))) << second.error().toStdString();
    EXPECT_TRUE(second.failure().french.contains(QStringLiteral("déjà ouvert")));

    // A lock moved away is held by its new owner alone.
    FolderLock moved = std::move(*first);
    // Destroying the moved-from lock must not free the folder, so the next take still fails.
    first.reset();
    EXPECT_FALSE(FolderLock::take(dir.path()).ok());
    { FolderLock gone = std::move(moved); }
    EXPECT_TRUE(FolderLock::take(dir.path()).ok());

    auto missing = FolderLock::take(dir.filePath(QStringLiteral("nowhere")));
    ASSERT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error().contains(QStringLiteral("nowhere"))) << missing.error().toStdString();
}

}  // namespace
}  // namespace songe
