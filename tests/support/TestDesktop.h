#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>

// Whether the test runs inside scripts/run-in-desktop.sh: an X display and,
// when asked for, the private session bus.
inline ::testing::AssertionResult InsideTestDesktop(bool withSessionBus = false)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return ::testing::AssertionFailure()
               << "needs an X display: run inside scripts/run-in-desktop.sh";
    if (withSessionBus && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return ::testing::AssertionFailure()
               << "needs a session bus: run inside scripts/run-in-desktop.sh";
    return ::testing::AssertionSuccess();
}
