#pragma once

#include <sys/resource.h>

#include <csignal>

#include <gtest/gtest.h>

namespace songe::test {

// Runs `write` while no file may grow beyond `bytes`, as on a full disk: writes past it fail
// with EFBIG instead of raising SIGXFSZ.
template <class Write>
auto withFileSizeLimit(rlim_t bytes, Write write)
{
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    tiny.rlim_cur = bytes;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    auto result = write();
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    return result;
}

}  // namespace songe::test
