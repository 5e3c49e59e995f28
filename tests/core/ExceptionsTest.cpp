#include "core/Exceptions.h"

#include <gtest/gtest.h>

TEST(Exceptions, StopWatchErrorIsDistinctFromGeneralError)
{
    try {
        throw EStopWatchError(QStringLiteral("Cannot set hours value to 24"));
    } catch (const EGFException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot set hours value to 24"));
        EXPECT_STREQ(e.what(), "Cannot set hours value to 24");
    }
    bool caughtAsStopWatchError = false;
    try {
        throw Exception(QStringLiteral("general"));
    } catch (const EStopWatchError &) {
        caughtAsStopWatchError = true;
    } catch (const Exception &) {
    }
    EXPECT_FALSE(caughtAsStopWatchError);
}
