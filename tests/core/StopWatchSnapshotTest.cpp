/*
 * Checks that a stopwatch snapshot clears to blank values, copies itself, and exposes its
 * persistent fields through a property table. A shared helper builds a filled snapshot, which the
 * tests then clear, copy from or partly overwrite. Copying depends on the source: a snapshot hands
 * over mode, state and times too, while a plain time value brings just number and name. The last
 * test writes fields by property name and reads them back through the getters.
 */
#include "core/StopWatchSnapshot.h"

#include "core/PropInfo.h"

#include <gtest/gtest.h>

namespace {

// Each field set here differs from its cleared default, so a field that Clear or Assign forgets
// shows up in the checks. The fractions .25 and .75 are exact in binary, which lets the tests
// compare the times with plain equality.
TStopWatchSnapshot MakeSnapshot()
{
    TStopWatchSnapshot snapshot;
    snapshot.SetValueInSeconds(300);
    snapshot.SetName(QStringLiteral("Tea"));
    snapshot.SetMode(tmCountDown);
    snapshot.SetState(wsPaused);
    snapshot.SetStartTime(45000.25);
    snapshot.SetStopTime(45000.75);
    return snapshot;
}

} // namespace

TEST(StopWatchSnapshot, NewAndClearedSnapshotsAreBlank)
{
    TStopWatchSnapshot snapshot = MakeSnapshot();
    snapshot.Clear();
    const TStopWatchSnapshot fresh;
    // The const reference gives both addresses in the loop below the same pointer type; a braced
    // list of mixed pointer types would not compile.
    const TStopWatchSnapshot &cleared = snapshot;
    for (const TStopWatchSnapshot *s : {&cleared, &fresh}) {
        EXPECT_EQ(s->GetValueInSeconds(), 0u);
        EXPECT_TRUE(s->GetName().isEmpty()); // unlike a plain time value
        EXPECT_EQ(s->GetMode(), tmCountUp);
        EXPECT_EQ(s->GetState(), wsIdle);
        EXPECT_EQ(s->GetStartTime(), 0.0);
        EXPECT_EQ(s->GetStopTime(), 0.0);
    }
}

TEST(StopWatchSnapshot, AssignFromSnapshotCopiesEverything)
{
    const TStopWatchSnapshot source = MakeSnapshot();
    TStopWatchSnapshot copy;
    copy.Assign(&source);
    EXPECT_EQ(copy.GetValueInSeconds(), 300u);
    EXPECT_EQ(copy.GetName(), QStringLiteral("Tea"));
    EXPECT_EQ(copy.GetMode(), tmCountDown);
    EXPECT_EQ(copy.GetState(), wsPaused);
    EXPECT_EQ(copy.GetStartTime(), 45000.25);
    EXPECT_EQ(copy.GetStopTime(), 45000.75);
}

TEST(StopWatchSnapshot, AssignFromPlainValueKeepsModeStateAndTimes)
{
    TTimeValue value;
    value.SetValueInSeconds(42);
    value.SetName(QStringLiteral("Egg"));
    TStopWatchSnapshot snapshot = MakeSnapshot();
    // The source has no mode, state or times, so those keep the values from MakeSnapshot while 300
    // becomes 42 and Tea becomes Egg.
    snapshot.Assign(&value);
    EXPECT_EQ(snapshot.GetValueInSeconds(), 42u);
    EXPECT_EQ(snapshot.GetName(), QStringLiteral("Egg"));
    EXPECT_EQ(snapshot.GetMode(), tmCountDown);
    EXPECT_EQ(snapshot.GetState(), wsPaused);
    EXPECT_EQ(snapshot.GetStartTime(), 45000.25);

    // And a plain value takes only numbers and name from a snapshot.
    TTimeValue plain;
    plain.Assign(&snapshot);
    EXPECT_EQ(plain.GetValueInSeconds(), 42u);
    EXPECT_EQ(plain.GetName(), QStringLiteral("Egg"));
}

TEST(StopWatchSnapshot, PublishesItsPersistentProperties)
{
    TStopWatchSnapshot snapshot;
    const TPropertyTable *table = snapshot.PropertyTable();
    ASSERT_NE(table, nullptr);
    QStringList names;
    for (const TPropInfo &info : *table)
        names << info.Name + u':' + info.TypeName;
    // The order counts as well as the names: the two properties shared with a plain time value
    // come first.
    EXPECT_EQ(names,
              (QStringList{"Name:string", "ValueInSeconds:Cardinal", "Mode:TStopWatchMode",
                           "StartTime:TDateTime", "StopTime:TDateTime", "State:TWatchState"}));

    // Written and read through the table, as the property engine does.
    SetStrProp(snapshot, table->Find(QStringLiteral("Name")), QStringLiteral("Tea"));
    // The ordinal setter takes a signed number but the property is an unsigned 32-bit one, so -1
    // must arrive as 4294967295.
    SetOrdProp(snapshot, table->Find(QStringLiteral("ValueInSeconds")), -1);
    SetOrdProp(snapshot, table->Find(QStringLiteral("Mode")), tmCountDown);
    SetFloatProp(snapshot, table->Find(QStringLiteral("StartTime")), 45000.5);
    SetOrdProp(snapshot, table->Find(QStringLiteral("State")), wsSuspended);
    EXPECT_EQ(snapshot.GetName(), QStringLiteral("Tea"));
    EXPECT_EQ(snapshot.GetValueInSeconds(), 4294967295u);
    EXPECT_EQ(snapshot.GetMode(), tmCountDown);
    EXPECT_EQ(snapshot.GetStartTime(), 45000.5);
    EXPECT_EQ(snapshot.GetState(), wsSuspended);
    const PPropInfo state = table->Find(QStringLiteral("State"));
    EXPECT_EQ(GetEnumName(state, GetOrdProp(snapshot, state)), QStringLiteral("wsSuspended"));

    // A plain time value has only the first two.
    TTimeValue value;
    EXPECT_EQ(value.PropertyTable()->Count(), 2);
}
