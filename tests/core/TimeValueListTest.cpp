/*
 * Checks a list of named times: how entries are added, found, edited, deleted and sorted. Added
 * names are trimmed, and searches ignore case, yet two entries may share a name, and a search then
 * gives the first. Entries are addressed by an index from 0, which can shift when an earlier entry
 * is deleted or the list is sorted. Sorting depends on the default locale of the process, so the
 * test that changes it puts the old one back.
 */
#include "core/TimeValueList.h"

#include "core/Exceptions.h"
#include "core/TimeValue.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Gathers the names in list order, so one comparison covers both order and count.
QStringList Names(const TTimeValueList &list)
{
    QStringList names;
    for (int i = 0; i < list.GetCount(); ++i)
        names << list.GetItemName(i);
    return names;
}

} // namespace

TEST(TimeValueList, AddTrimsNamesAndAppendsInOrder)
{
    TTimeValueList list;
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Add(QStringLiteral("  Tea\t"), 180), 0);
    EXPECT_EQ(list.Add(QStringLiteral("Egg"), 420), 1);
    EXPECT_EQ(list.Add(QStringLiteral("tea"), 60), 2); // duplicates are allowed
    EXPECT_EQ(Names(list), (QStringList{"Tea", "Egg", "tea"}));
    EXPECT_EQ(list.GetItemSeconds(0), 180u);
    EXPECT_EQ(list.GetItemSeconds(2), 60u);

    TTimeValue value;
    value.SetName(QStringLiteral("Meeting"));
    value.SetValueInSeconds(3600);
    EXPECT_EQ(list.Add(value), 3);
    EXPECT_EQ(list.GetItemName(3), QStringLiteral("Meeting"));
    EXPECT_EQ(list.GetItemSeconds(3), 3600u);
}

// The lowest free number is taken, and names in use are compared without case: with 1 and 3 taken
// the first blank name becomes Preset 2, the next Preset 4.
TEST(TimeValueList, EmptyNamesGetTheFirstFreeDefaultName)
{
    TTimeValueList list;
    list.Add(QStringLiteral("Preset 1"), 1);
    list.Add(QStringLiteral("preset 3"), 3);
    EXPECT_EQ(list.GetItemName(list.Add(QStringLiteral("   "), 2)), QStringLiteral("Preset 2"));
    EXPECT_EQ(list.GetItemName(list.Add(QString(), 4)), QStringLiteral("Preset 4"));
}

TEST(TimeValueList, NamesAreFoundWithoutRegardToCase)
{
    TTimeValueList list;
    list.Add(QStringLiteral("Egg"), 420);
    list.Add(QStringLiteral("Tea"), 180);
    list.Add(QStringLiteral("TEA"), 999);
    list.Add(QStringLiteral("Crème brûlée"), 1800);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("TEA")), 1); // the first of two
    EXPECT_EQ(list.IndexOfName(QStringLiteral("tea")), 1);
    EXPECT_EQ(list.IndexOfName(QStringLiteral("CRÈME BRÛLÉE")), 3);
    // Only case is ignored: an accented letter and its base letter remain different.
    EXPECT_EQ(list.IndexOfName(QStringLiteral("Creme brulee")), -1);
    EXPECT_EQ(list.IndexOfName(QString()), -1);
    EXPECT_EQ(list.IndexOfName(QStringLiteral(" Tea")), -1); // not trimmed
    EXPECT_EQ(list.IndexOfName(QStringLiteral("Te")), -1);
    EXPECT_TRUE(list.HasName(QStringLiteral("egg")));
    EXPECT_FALSE(list.HasName(QStringLiteral("Coffee")));
}

TEST(TimeValueList, GetTimeValueByIndexOrName)
{
    TTimeValueList list;
    list.Add(QStringLiteral("Tea"), 180);
    TTimeValue value;
    // Marks the value so that a failed lookup that wrote to it would show.
    value.SetName(QStringLiteral("untouched"));
    value.SetValueInSeconds(7);
    EXPECT_FALSE(list.GetTimeValue(1, value));
    EXPECT_FALSE(list.GetTimeValue(-1, value));
    EXPECT_FALSE(list.GetTimeValue(QStringLiteral("Coffee"), value));
    EXPECT_EQ(value.GetName(), QStringLiteral("untouched"));
    EXPECT_EQ(value.GetValueInSeconds(), 7u);
    EXPECT_TRUE(list.GetTimeValue(QStringLiteral("TEA"), value));
    EXPECT_EQ(value.GetName(), QStringLiteral("Tea"));
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("0.00:03:00"));
}

TEST(TimeValueList, EditAndDeleteEntries)
{
    TTimeValueList list;
    list.Add(QStringLiteral("A"), 1);
    list.Add(QStringLiteral("B"), 2);
    list.Add(QStringLiteral("C"), 3);
    list.SetItemName(1, QStringLiteral("  Bee "));
    // Renaming to blank keeps the old name C, where Add would have made up a default name.
    list.SetItemName(2, QStringLiteral(" \t "));
    list.SetItemSeconds(2, 33);
    EXPECT_EQ(Names(list), (QStringList{"A", "Bee", "C"}));
    EXPECT_EQ(list.IndexOfName(QStringLiteral("bee")), 1);
    EXPECT_EQ(list.GetItemSeconds(2), 33u);
    list.DeleteItem(0);
    EXPECT_EQ(Names(list), (QStringList{"Bee", "C"}));
    list.Clear();
    EXPECT_EQ(list.GetCount(), 0);
}

TEST(TimeValueList, IndexesOutOfRangeRaise)
{
    TTimeValueList list;
    list.Add(QStringLiteral("A"), 1);
    // With one entry, index 1 is the first past the end. The message carries the rejected index.
    try {
        list.DeleteItem(1);
        FAIL() << "no error";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (1)"));
    }
    EXPECT_THROW(list.GetItemName(-1), Exception);
    EXPECT_THROW(list.GetItemSeconds(5), Exception);
    EXPECT_THROW(list.SetItemName(1, QStringLiteral("x")), Exception);
    EXPECT_THROW(list.SetItemSeconds(1, 0), Exception);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(TimeValueList, SortOrdersByNameIgnoringCaseAndKeepsEqualNamesInOrder)
{
    TTimeValueList list;
    list.Add(QStringLiteral("tea"), 1);
    list.Add(QStringLiteral("Egg"), 2);
    list.Add(QStringLiteral("TEA"), 3);
    list.Add(QStringLiteral("apple"), 4);
    list.Add(QStringLiteral("Banana"), 5);
    list.Sort();
    EXPECT_EQ(Names(list), (QStringList{"apple", "Banana", "Egg", "tea", "TEA"}));
    // tea and TEA are equal to the sort and keep the order they were added in; the seconds move
    // with their names.
    EXPECT_EQ(list.GetItemSeconds(3), 1u);
}

TEST(TimeValueList, SortFollowsTheUserLocale)
{
    struct Row
    {
        QLocale Locale;
        QStringList Expected;
    };
    // The C locale compares code points of the case-folded names; a
    // language's locale collates accented letters with their base letters.
    const Row rows[] = {
        {QLocale::c(), {"Crème", "Zebra", "ábc", "Çay"}},
        {QLocale(QLocale::English, QLocale::UnitedStates), {"ábc", "Çay", "Crème", "Zebra"}},
    };
    // A default-constructed locale is a copy of the current default, taken here before the loop
    // changes it.
    const QLocale previous;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Locale.name().toStdString());
        QLocale::setDefault(row.Locale);
        TTimeValueList list;
        for (const char *name : {"Zebra", "Çay", "Crème", "ábc"})
            list.Add(QString::fromUtf8(name), 1);
        // Under the C locale the folded first letters order as c, z, á, ç, since these accented
        // letters have higher code points than z.
        list.Sort();
        EXPECT_EQ(Names(list), row.Expected);
    }
    // The default is process-wide and would otherwise change the sorting in later tests. The
    // EXPECT above does not leave the test, so this line is reached after a mismatch too.
    QLocale::setDefault(previous);
}
