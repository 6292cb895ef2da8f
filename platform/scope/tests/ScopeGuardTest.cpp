#include "ScopeGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The cleanup runs when an exception leaves the scope, and not once the step is dismissed.
TEST(ScopeGuard, RunsOnTheWayOutUnlessDismissed)
{
    int cleanups = 0;
    EXPECT_THROW(
        {
            kx::ScopeGuard undo([&] { ++cleanups; });
            throw std::runtime_error("step failed");
        },
        std::runtime_error);
    EXPECT_EQ(cleanups, 1);

    {
        kx::ScopeGuard undo([&] { ++cleanups; });
        undo.dismiss();
    }
    EXPECT_EQ(cleanups, 1);
}

}  // namespace
