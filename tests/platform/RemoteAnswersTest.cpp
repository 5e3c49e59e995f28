/*
 * Checks the translation of timer states and directions into the numbers of the remote protocol,
 * and of direction numbers back into modes.
 */
#include "platform/RemoteAnswers.h"

#include <gtest/gtest.h>

using namespace RemoteProtocol;

namespace {

TEST(RemoteAnswersTest, StatesAndDirectionsHaveTheirNumbers)
{
    EXPECT_EQ(RemoteStateAnswer(wsIdle), 1u);
    EXPECT_EQ(RemoteStateAnswer(wsRunning), 2u);
    EXPECT_EQ(RemoteStateAnswer(wsPaused), 3u);
    EXPECT_EQ(RemoteStateAnswer(wsSuspended), 4u);
    // The cast makes a state with no name; it must answer the fallback 999 and not its raw 7.
    EXPECT_EQ(RemoteStateAnswer(static_cast<TWatchState>(7)), 999u);

    EXPECT_EQ(RemoteDirectionAnswer(tmCountUp), 1u);
    EXPECT_EQ(RemoteDirectionAnswer(tmCountDown), 2u);
    EXPECT_EQ(RemoteDirectionAnswer(static_cast<TStopWatchMode>(5)), 999u);
}

TEST(RemoteAnswersTest, OnlyUpAndDownAreDirections)
{
    // Starts as the opposite of the first expected result, so the check fails if nothing is
    // written.
    TStopWatchMode mode = tmCountUp;
    EXPECT_TRUE(RemoteDirectionToMode(2, mode));
    EXPECT_EQ(mode, tmCountDown);
    EXPECT_TRUE(RemoteDirectionToMode(1, mode));
    EXPECT_EQ(mode, tmCountUp);
    for (const quint32 other : {0u, 3u, 999u, 0xFFFFFFFFu}) {
        // Set anew in each round, so that a refused number that still writes the mode is noticed.
        mode = tmCountDown;
        EXPECT_FALSE(RemoteDirectionToMode(other, mode)) << other;
        EXPECT_EQ(mode, tmCountDown) << other;
    }
}

} // namespace
