/*
 * Builds the default count from separate Query calls.
 */
#include "platform/IRemoteTarget.h"

#include "core/StopWatchTypes.h"
#include "platform/RemoteProtocol.h"

using namespace RemoteProtocol;

TRemoteCount IRemoteTarget::RemoteCount()
{
    TRemoteCount count;
    count.Value = Query(rqValue);
    count.Text = SecondsToText(count.Value);
    // When not running, Rate stays 0 and the direction is not asked.
    if (Query(rqState) == rsRunning)
        count.Rate = Query(rqDirection) == rdDown ? -1 : 1;
    return count;
}
