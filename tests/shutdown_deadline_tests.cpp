// A shutdown that hangs ends at its deadline with the program's exit code; one
// that finishes in time keeps its own.

#include "app/shutdown_deadline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

using namespace std::chrono_literals;

namespace {

[[noreturn]] void WaitForever()
{
    std::mutex mutex;
    std::condition_variable never;
    std::unique_lock lock(mutex);
    for (;;)
        never.wait(lock);
}

TEST(ShutdownDeadline, AHungShutdownEndsWithTheExitCode)
{
    EXPECT_EXIT(
        {
            zelk::EndProcessAfter(50ms, 7);
            WaitForever();
        },
        testing::ExitedWithCode(7), "the shutdown did not finish in time");
}

TEST(ShutdownDeadline, AShutdownInTimeKeepsItsOwnExitCode)
{
    EXPECT_EXIT(
        {
            zelk::EndProcessAfter(60s, 7);
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}

}  // namespace
