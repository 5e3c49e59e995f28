/*
 * Tests the engines that walk an object's property table and store it to an ini file or load it
 * back. The small TPersistent classes at the top publish static tables of getters and setters, and
 * some are built to make a store fail. The ini tests either write text by hand and load it, or
 * store an object and read the keys back through a new TIniFile. A held object gets a section
 * named after its owner's, and the owner keeps a reference to it in a class key.
 */
#include "Printers.h"
#include "core/Exceptions.h"
#include "options/Collection.h"
#include "options/Color.h"
#include "options/IniFile.h"
#include "options/PropertyText.h"
#include "options/RTTIError.h"
#include "options/RTTIIniLoadEngine.h"
#include "options/RTTIIniStoreEngine.h"
#include "options/ShortCut.h"
#include "options/StringList.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TChild : public TPersistent
{
public:
    QString ClassName() const override { return QStringLiteral("TChild"); }
    const TPropertyTable *PropertyTable() const override
    {
        // Built on the first call and shared by all TChild objects, so the setter takes the object
        // to change as a parameter.
        static const TPropertyTable table =
            TPropertyTableBuilder<TChild>()
                .Integer(QStringLiteral("Value"), QStringLiteral("Integer"), &TChild::Value,
                         [](TChild &c, qint32 v) { c.Value = v; })
                .Build();
        return &table;
    }
    qint32 Value = 0;
};

class TItem : public TCollectionItem
{
public:
    QString ClassName() const override { return QStringLiteral("TItem"); }
    const TPropertyTable *PropertyTable() const override
    {
        static const TPropertyTable table =
            TPropertyTableBuilder<TItem>()
                .Text(QStringLiteral("Caption"), QStringLiteral("string"), &TItem::Caption,
                      [](TItem &i, const QString &v) { i.Caption = v; })
                .Build();
        return &table;
    }
    QString Caption;
};

enum TSampleMode : quint8
{
    smFirst,
    smSecond,
    smThird,
};
using TSampleModes = TEnumSet<TSampleMode, quint8>;

// A class with a property of every kind the engines know.
class TSample : public TPersistent
{
public:
    QString ClassName() const override { return QStringLiteral("TSample"); }
    const TPropertyTable *PropertyTable() const override
    {
        using S = TSample;
        // The position in this list is the ordinal in TSampleMode: smThird is 2 and takes the
        // third name. The list serves both Mode and Modes, so it has to follow any change of the
        // enumeration.
        static const QStringList modes{QStringLiteral("smFirst"), QStringLiteral("smSecond"),
                                       QStringLiteral("smThird")};
        static const TPropertyTable table =
            TPropertyTableBuilder<S>()
                .Integer(QStringLiteral("Int"), QStringLiteral("Integer"), &S::Int,
                         [](S &s, qint32 v) { s.Int = v; })
                .Integer(QStringLiteral("Card"), QStringLiteral("Cardinal"), &S::Card,
                         [](S &s, quint32 v) { s.Card = v; })
                .Integer(QStringLiteral("Small"), QStringLiteral("ShortInt"), &S::Small,
                         [](S &s, qint8 v) { s.Small = v; })
                .Boolean(QStringLiteral("Flag"), &S::Flag, [](S &s, bool v) { s.Flag = v; })
                .Integer(QStringLiteral("Color"), QStringLiteral("TColor"), &S::Color,
                         [](S &s, TColor v) { s.Color = v; })
                .Integer(QStringLiteral("Key"), QStringLiteral("TShortCut"), &S::Key,
                         [](S &s, TShortCut v) { s.Key = v; })
                .Enumeration(QStringLiteral("Mode"), QStringLiteral("TSampleMode"), modes, &S::Mode,
                             [](S &s, TSampleMode v) { s.Mode = v; })
                .Set(QStringLiteral("Modes"), QStringLiteral("TSampleModes"), modes, &S::Modes,
                     [](S &s, TSampleModes v) { s.Modes = v; })
                .Text(QStringLiteral("Text"), QStringLiteral("string"), &S::Text,
                      [](S &s, const QString &v) { s.Text = v; })
                .Float(QStringLiteral("Ratio"), QStringLiteral("Double"), &S::Ratio,
                       [](S &s, double v) { s.Ratio = v; })
                .Object(QStringLiteral("Child"), QStringLiteral("TChild"),
                        [](S &s) -> TChild & { return s.Child; })
                .Object(QStringLiteral("NoChild"), QStringLiteral("TChild"),
                        [](S &s) { return s.NoChild; })
                .Object(QStringLiteral("Lines"), QStringLiteral("TStrings"),
                        [](S &s) -> TStringList & { return s.Lines; })
                .Object(QStringLiteral("Items"), QStringLiteral("TCollection"),
                        [](S &s) -> TCollection & { return s.Items; })
                .Build();
        return &table;
    }

    qint32 Int = 0;
    quint32 Card = 0;
    qint8 Small = 0;
    bool Flag = false;
    TColor Color = clBlack;
    TShortCut Key = 0;
    TSampleMode Mode = smFirst;
    TSampleModes Modes;
    QString Text;
    double Ratio = 0;
    TChild Child;
    TChild *NoChild = nullptr;
    TStringList Lines;
    // The collection makes its items through this factory, so what Add and Item return is really a
    // TItem. The static_casts in the tests rely on that.
    TCollection Items{[] { return std::make_unique<TItem>(); }};
};

// Gives every property except NoChild a value that differs from its default, so a load that
// wrongly resets or skips one shows up as a difference. Calling it again gives an untouched copy
// to compare with.
TSample FilledSample()
{
    TSample s;
    s.Int = -5;
    s.Card = 4294967295u;
    s.Small = -3;
    s.Flag = true;
    s.Color = clRed;
    s.Key = scCtrl | 0x2E;
    s.Mode = smThird;
    s.Modes = {smFirst, smThird};
    s.Text = QStringLiteral("hello \"world\"");
    s.Ratio = 1.0 / 3;
    s.Child.Value = 77;
    s.Lines.Add(QStringLiteral("one"));
    s.Lines.Add(QStringLiteral("'two'"));
    for (const char *caption : {"alpha", "beta"})
        static_cast<TItem &>(s.Items.Add()).Caption = QString::fromLatin1(caption);
    return s;
}

// A class whose middle property (in visiting order) has no text form.
class TWithInt64 : public TPersistent
{
public:
    // The properties are added as Zulu, Big, Alpha but visited as Alpha, Big, Zulu. A store
    // therefore handles Alpha before it fails on Big, which lets a test look for partial output.
    const TPropertyTable *PropertyTable() const override
    {
        static const TPropertyTable table = [] {
            TPropInfo big;
            big.Name = QStringLiteral("Big");
            big.Kind = tkInt64;
            big.TypeName = QStringLiteral("Int64");
            return TPropertyTableBuilder<TWithInt64>()
                .Integer(QStringLiteral("Zulu"), QStringLiteral("Integer"), &TWithInt64::Zulu,
                         [](TWithInt64 &o, qint32 v) { o.Zulu = v; })
                .Add(big)
                .Integer(QStringLiteral("Alpha"), QStringLiteral("Integer"), &TWithInt64::Alpha,
                         [](TWithInt64 &o, qint32 v) { o.Alpha = v; })
                .Build();
        }();
        return &table;
    }
    qint32 Alpha = 1;
    qint32 Zulu = 2;
};

// A class holding an object that is not persistable.
class TWithOpaque : public TPersistent
{
public:
    const TPropertyTable *PropertyTable() const override
    {
        static const TPropertyTable table = [] {
            TPropInfo opaque;
            opaque.Name = QStringLiteral("Opaque");
            opaque.Kind = tkClass;
            opaque.TypeName = QStringLiteral("TOpaque");
            // True with a null TPersistent pointer describes an object that is there but cannot be
            // walked. NoChild in TSample is different: it is simply null and is passed over
            // without an error.
            opaque.GetObject = [](TPersistent &) {
                return TObjectRef{true, nullptr, QStringLiteral("TOpaque")};
            };
            return TPropertyTableBuilder<TWithOpaque>().Add(opaque).Build();
        }();
        return &table;
    }
};

// GoogleTest builds a new fixture for each test, so engine.ini does not exist until the test
// creates it. The folder is deleted together with the fixture.
class RTTIEngineTest : public ::testing::Test
{
protected:
    QString Path(const QString &name = QStringLiteral("engine.ini")) const
    {
        return FDir.filePath(name);
    }
    QByteArray ReadFile() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the whole file with exactly these bytes, line ends included. A failed ASSERT_TRUE
    // marks the test as failed but returns only from this helper, not from its caller.
    void WriteFile(const QByteArray &bytes)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Opens a new TIniFile on each call, so it sees what has reached the disk and not what an
    // engine holds in memory.
    QString Key(const QString &section, const QString &key) const
    {
        return TIniFile(Path()).ReadString(section, key, QStringLiteral("<absent>"));
    }

    QTemporaryDir FDir;
};

// Turns the outcome of a call into text, so success and failure can be compared in the same way.
// Only errors derived from Exception are caught; others pass on to the caller.
template <typename TCall> QString ErrorOf(TCall call)
{
    try {
        call();
    } catch (const Exception &error) {
        return error.Message();
    }
    return QStringLiteral("<no error>");
}

TEST(RTTIEngine, VisitsPropertiesInAscendingNameOrder)
{
    class TNames : public TPersistent
    {
    public:
        const TPropertyTable *PropertyTable() const override
        {
            static const TPropertyTable table = [] {
                TPropertyTableBuilder<TNames> builder;
                // The expected order comes from comparing names in upper case. The shorter b goes
                // before B2, and _x comes last because the underscore (0x5F) lies above Z (0x5A);
                // folding to lower case would put it first. The properties share one field, as
                // only their names matter.
                for (const char *name :
                     {"b", "_x", "LabelDimColor", "B2", "Z", "AutoTransparencyBlendValue", "a",
                      "LabelBGColor", "AutoTransparency"})
                    builder.Integer(QString::fromLatin1(name), QStringLiteral("Integer"),
                                    &TNames::Value, [](TNames &, qint32) {});
                return builder.Build();
            }();
            return &table;
        }
        qint32 Value = 0;
    } names;

    TRTTIEngine engine;
    QStringList visited;
    engine.SetOnProperty(
        [&](TRTTIEngine &, TPersistent &, PPropInfo info, bool &) { visited.append(info->Name); });
    engine.EnumerateProperties(&names);
    EXPECT_EQ(visited, (QStringList{"a", "AutoTransparency", "AutoTransparencyBlendValue", "b",
                                    "B2", "LabelBGColor", "LabelDimColor", "Z", "_x"}));
    EXPECT_FALSE(engine.IsBusy());
}

TEST(RTTIEngine, VisitsOnlyTheKindsAsked)
{
    TSample sample;
    TRTTIEngine engine;
    QStringList visited;
    engine.SetOnProperty(
        [&](TRTTIEngine &, TPersistent &, PPropInfo info, bool &) { visited.append(info->Name); });
    // Flag is expected here too, because a boolean property has the kind tkEnumeration.
    engine.SetPropKinds({tkEnumeration, tkSet});
    engine.EnumerateProperties(&sample);
    EXPECT_EQ(visited, (QStringList{"Flag", "Mode", "Modes"}));

    visited.clear();
    // An empty set means that nothing is visited; it is not a shorthand for all kinds.
    engine.SetPropKinds({});
    engine.EnumerateProperties(&sample);
    EXPECT_TRUE(visited.isEmpty());
}

TEST(RTTIEngine, BusyDuringNestedWalksAndRefusesKindChangesThen)
{
    TSample sample;
    TRTTIEngine engine;
    QStringList seen;
    // The handler starts a second walk on the same engine when it meets Child. The end of that
    // inner walk must not clear the busy state: the entries begin Card, Child, Value, Color, and
    // Color still has to be marked busy.
    engine.SetOnProperty([&](TRTTIEngine &sender, TPersistent &, PPropInfo info, bool &) {
        seen.append(info->Name + (sender.IsBusy() ? QStringLiteral("+busy") : QString()));
        if (info->Name == QLatin1StringView("Child"))
            sender.EnumerateProperties(&sample.Child);
        if (info->Name == QLatin1StringView("Text")) {
            EXPECT_EQ(ErrorOf([&] { sender.SetPropKinds({}); }),
                      "Cannot set or change property set: RTTI engine busy");
        }
    });
    engine.EnumerateProperties(&sample);
    EXPECT_FALSE(engine.IsBusy());
    EXPECT_TRUE(seen.contains("Value+busy"));                              // the child's property
    EXPECT_EQ(seen.indexOf("Color+busy"), seen.indexOf("Child+busy") + 2); // after the nested walk
    EXPECT_EQ(seen.filter("+busy").size(), seen.size());
    engine.SetPropKinds({tkInteger});
    EXPECT_EQ(engine.GetPropKinds(), TTypeKinds{tkInteger});
}

TEST(RTTIEngine, KindSetsHaveTheirFixedMasks)
{
    EXPECT_EQ(DefaultPropKinds.ToBits(), 0x0007FFFFu);
    EXPECT_EQ(IniPropKinds.ToBits(), 0x00050EFEu);
    EXPECT_EQ(TRTTIIniStoreEngine().GetPropKinds(), IniPropKinds);
    EXPECT_EQ(TRTTIIniLoadEngine().GetPropKinds(), IniPropKinds);
}

TEST_F(RTTIEngineTest, ArgumentErrors)
{
    TSample sample;
    TIniFile ini(Path());
    TRTTIIniStoreEngine store;
    TRTTIIniLoadEngine load;
    const QString s = QStringLiteral("S");
    // Each call must fail with an ERTTIError and this exact message. The row with neither a
    // section nor a store fixes the order of the checks: the section name comes first.
    const struct
    {
        const char *Case;
        std::function<void()> Call;
        const char *Message;
    } rows[] = {
        {"walk of nothing", [&] { store.EnumerateProperties(nullptr); }, "Null instance"},
        {"store, empty section", [&] { store.IniStore(&sample, &ini, QString()); },
         "Cannot store instance using RTTI: Null section name"},
        {"store, empty section and no store",
         [&] { store.IniStore(&sample, static_cast<TCustomIniFile *>(nullptr), QString()); },
         "Cannot store instance using RTTI: Null section name"},
        {"store, no store",
         [&] { store.IniStore(&sample, static_cast<TCustomIniFile *>(nullptr), s); },
         "Cannot store instance using RTTI: Null INI file"},
        {"store of nothing", [&] { store.IniStore(nullptr, &ini, s); }, "Null instance"},
        {"load, empty section", [&] { load.IniLoad(&sample, &ini, QString()); },
         "Cannot load instance using RTTI: Null section name"},
        {"load, no store",
         [&] { load.IniLoad(&sample, static_cast<TCustomIniFile *>(nullptr), s); },
         "Cannot load instance using RTTI: Null INI file"},
        {"load of nothing", [&] { load.IniLoad(nullptr, &ini, s); }, "Null instance"},
    };
    for (const auto &row : rows) {
        try {
            row.Call();
            ADD_FAILURE() << row.Case << ": no error";
        } catch (const ERTTIError &error) {
            EXPECT_EQ(error.Message(), QString::fromLatin1(row.Message)) << row.Case;
        }
    }
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(RTTIEngineTest, StoresEveryKindAsTextAndLoadsItBack)
{
    TSample sample = FilledSample();
    TRTTIIniStoreEngine().IniStore(&sample, Path(), QStringLiteral("S"));

    // Card is written as a signed 32-bit number: 4294967295 is 0xFFFFFFFF, which reads as -1, and
    // loading turns it back. A class key holds the name of the section where the object lies, and
    // a null object gets no key. Strings and collection items are numbered from 1; each item entry
    // is again a reference, so beta is found through item2 in S.Items.item2.
    const struct
    {
        const char *Section;
        const char *Key;
        const char *Text;
    } rows[] = {
        {"S", "Int", "-5"},
        {"S", "Card", "-1"},
        {"S", "Small", "-3"},
        {"S", "Flag", "True"},
        {"S", "Color", "clRed"},
        {"S", "Key", "Ctrl+Del"},
        {"S", "Mode", "smThird"},
        {"S", "Modes", "smFirst,smThird"},
        {"S", "Text", "hello \"world\""},
        {"S", "Ratio", "0.333333333333333"},
        {"S", "class.Child", "S.Child"},
        {"S.Child", "Value", "77"},
        {"S", "class.NoChild", "<absent>"},
        {"S", "class.Lines", "S.Lines"},
        {"S.Lines.strings", "1", "one"},
        {"S.Lines.strings", "2", "'two'"},
        {"S", "class.Items", "S.Items"},
        {"S.Items.collection", "item1", "S.Items.item1"},
        {"S.Items.collection", "item2", "S.Items.item2"},
        {"S.Items.item2", "Caption", "beta"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Key(QString::fromLatin1(row.Section), QString::fromLatin1(row.Key)),
                  QString::fromLatin1(row.Text))
            << row.Section << "/" << row.Key;

    // Held objects follow their owner: the owner's section comes first.
    QStringList sections;
    TIniFile(Path()).ReadSections(sections);
    // The list and the collection have no properties of their own, so their
    // own sections stay empty and are not written.
    EXPECT_EQ(sections, (QStringList{"S", "S.Child", "S.Items.collection", "S.Items.item1",
                                     "S.Items.item2", "S.Lines.strings"}));

    TSample loaded;
    // Loading must replace the list, not append to it, or this entry would remain in front of the
    // stored ones.
    loaded.Lines.Add(QStringLiteral("stale"));
    TRTTIIniLoadEngine().IniLoad(&loaded, Path(), QStringLiteral("S"));
    EXPECT_EQ(loaded.Int, -5);
    EXPECT_EQ(loaded.Card, 4294967295u);
    EXPECT_EQ(loaded.Small, -3);
    EXPECT_TRUE(loaded.Flag);
    EXPECT_EQ(loaded.Color, clRed);
    EXPECT_EQ(loaded.Key, sample.Key);
    EXPECT_EQ(loaded.Mode, smThird);
    EXPECT_EQ(loaded.Modes, (TSampleModes{smFirst, smThird}));
    EXPECT_EQ(loaded.Text, sample.Text);
    EXPECT_EQ(loaded.Ratio, 0.333333333333333); // 15 significant digits
    EXPECT_EQ(loaded.Child.Value, 77);
    EXPECT_EQ(loaded.Lines.Lines(), sample.Lines.Lines());
    ASSERT_EQ(loaded.Items.Count(), 2);
    EXPECT_EQ(static_cast<TItem &>(loaded.Items.Item(1)).Caption, "beta");

    // Ratio was cut to 15 digits by the first store, so the loaded value must format to the same
    // text again and the two files must match byte for byte.
    const QByteArray first = ReadFile();
    TRTTIIniStoreEngine().IniStore(&loaded, Path(), QStringLiteral("S"));
    EXPECT_EQ(ReadFile(), first);
}

TEST_F(RTTIEngineTest, WithoutSmartPropertiesColoursAndShortcutsAreNumbers)
{
    TSample sample;
    sample.Color = clWindow;     // 0xFF000005
    sample.Key = scShift | 0x78; // Shift+F9
    TRTTIIniStoreEngine store;
    store.SetSmartProperties(false);
    store.IniStore(&sample, Path(), QStringLiteral("S"));
    // This is 0xFF000005 read as a signed 32-bit number: 4278190085 - 4294967296 = -16777211.
    EXPECT_EQ(Key("S", "Color"), "-16777211");
    EXPECT_EQ(Key("S", "Key"), QString::number(scShift | 0x78));

    TSample loaded;
    TRTTIIniLoadEngine().IniLoad(&loaded, Path(), QStringLiteral("S"));
    EXPECT_EQ(loaded.Color, clWindow);
    EXPECT_EQ(loaded.Key, TShortCut(scShift | 0x78));
}

TEST_F(RTTIEngineTest, MissingAndUnreadableKeysLeavePropertiesAlone)
{
    // Int has trailing letters, Card needs more than 32 bits, Small is empty and class.Child names
    // a section that does not exist. Text and Modes have no key at all. None of this is an error;
    // each property keeps the value it had.
    WriteFile("[S]\nInt=12abc\nCard=99999999999\nSmall=\nColor=not a colour\nKey=Hyper+Q\n"
              "class.Child=Nowhere\n");
    TSample sample = FilledSample();
    TRTTIIniLoadEngine().IniLoad(&sample, Path(), QStringLiteral("S"));
    const TSample before = FilledSample();
    EXPECT_EQ(sample.Int, before.Int);
    EXPECT_EQ(sample.Card, before.Card);
    EXPECT_EQ(sample.Small, before.Small);
    EXPECT_EQ(sample.Color, before.Color);
    EXPECT_EQ(sample.Key, before.Key);
    EXPECT_EQ(sample.Child.Value, before.Child.Value);
    EXPECT_EQ(sample.Text, before.Text);
    EXPECT_EQ(sample.Modes, before.Modes);
}

TEST_F(RTTIEngineTest, IntegersAreNarrowedToTheirWidth)
{
    // A number that fits in 32 bits but not in the property is cut, not refused: 511 is 0x1FF, and
    // its low byte 0xFF is -1 as a signed byte. The dollar sign marks hexadecimal.
    WriteFile("[S]\nSmall=511\nCard=$FFFFFFFE\n");
    TSample sample;
    TRTTIIniLoadEngine().IniLoad(&sample, Path(), QStringLiteral("S"));
    EXPECT_EQ(sample.Small, -1); // 0x1FF keeps its low byte
    EXPECT_EQ(sample.Card, 0xFFFFFFFEu);
}

TEST_F(RTTIEngineTest, EnumerationAndSetTexts)
{
    // Unlike a bad integer, a bad enumeration value or set element throws. An empty Mode is such
    // an error, while an empty Modes is valid and means the empty set. Commas, blanks and brackets
    // separate elements, and several in a row count as one.
    const struct
    {
        const char *Case;
        const char *File;
        const char *Error;
        TSampleModes Modes;
    } rows[] = {
        {"empty enumeration", "Mode=\n", "Invalid property element: ", {smSecond}},
        {"empty set clears", "Modes=\n", nullptr, {}},
        {"blank separated set", "Modes=  [smThird smFirst]\n", nullptr, {smFirst, smThird}},
        {"separators in a row", "Modes=smFirst,, ]smSecond\n", nullptr, {smFirst, smSecond}},
        {"unknown set element",
         "Modes=smFirst,smFourth\n",
         "Invalid property element: smFourth",
         {smSecond}},
    };
    for (const auto &row : rows) {
        WriteFile(QByteArray("[S]\n") + row.File);
        TSample sample;
        // Starting from a non-empty set tells clearing from leaving alone. A failed load must not
        // assign half a result: after smFirst,smFourth the set is still smSecond.
        sample.Modes = {smSecond};
        const QString error =
            ErrorOf([&] { TRTTIIniLoadEngine().IniLoad(&sample, Path(), QStringLiteral("S")); });
        EXPECT_EQ(error, row.Error ? QString::fromLatin1(row.Error) : QStringLiteral("<no error>"))
            << row.Case;
        EXPECT_EQ(sample.Modes, row.Modes) << row.Case;
    }
}

TEST_F(RTTIEngineTest, MalformedFloatIsAnError)
{
    // A float that cannot be read raises an error, where an integer such as 12abc is passed over.
    WriteFile("[S]\nRatio=abc\n");
    TSample sample;
    EXPECT_EQ(ErrorOf([&] { TRTTIIniLoadEngine().IniLoad(&sample, Path(), QStringLiteral("S")); }),
              "'abc' is not a valid floating point value");
}

TEST_F(RTTIEngineTest, QuotedStringsAndStringLists)
{
    TSample sample = FilledSample();
    TRTTIIniStoreEngine store;
    // Quoting puts one pair of double quotes around the text and does not escape those inside, so
    // a text that ends in a quote is stored with two at its end.
    store.SetQuoteStrings(true);
    store.IniStore(&sample, Path(), QStringLiteral("S"));
    EXPECT_EQ(Key("S", "Text"), "\"hello \"world\"\"");
    EXPECT_EQ(Key("S.Lines.strings", "2"), "\"'two'\"");

    TSample plain;
    TRTTIIniLoadEngine().IniLoad(&plain, Path(), QStringLiteral("S"));
    EXPECT_EQ(plain.Text, "\"hello \"world\"\"");

    TSample unquoted;
    TRTTIIniLoadEngine load;
    // One pair is removed from each string. The list entry 'two' was stored inside double quotes
    // and keeps its own single ones after loading.
    load.SetUnquoteStrings(true);
    load.IniLoad(&unquoted, Path(), QStringLiteral("S"));
    EXPECT_EQ(unquoted.Text, sample.Text);
    EXPECT_EQ(unquoted.Lines.Lines(), sample.Lines.Lines());
}

// Quotes are removed only when the first and last characters are the same quote mark, and then
// only one pair goes. A lone quote counts as both ends and gives an empty text. Mixed or one-sided
// quotes stay.
TEST(PropertyText, Unquote)
{
    const struct
    {
        const char *Text;
        const char *Result;
    } rows[] = {
        {"\"a b\"", "a b"}, {"'a'", "a"},   {"\"", ""}, {"''", ""},
        {"\"a'", "\"a'"},   {"a\"", "a\""}, {"", ""},   {"\"\"x\"", "\"x"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(UnquoteText(QString::fromLatin1(row.Text)), QString::fromLatin1(row.Result))
            << row.Text;
}

TEST_F(RTTIEngineTest, CollectionShrinksAndMissingItemSectionsAddNoItem)
{
    TSample sample;
    for (int i = 1; i <= 5; ++i)
        static_cast<TItem &>(sample.Items.Add()).Caption = QString::number(i);
    TRTTIIniStoreEngine().IniStore(&sample, Path(), QStringLiteral("S"));
    sample.Items.Clear();
    for (int i = 1; i <= 3; ++i)
        static_cast<TItem &>(sample.Items.Add()).Caption = QStringLiteral("new %1").arg(i);
    // This store has three items where the one before had five. The index section must lose item4
    // and item5, or a later load would still be led to them.
    TRTTIIniStoreEngine().IniStore(&sample, Path(), QStringLiteral("S"));

    QStringList keys;
    TIniFile(Path()).ReadSection(QStringLiteral("S.Items.collection"), keys);
    EXPECT_EQ(keys, (QStringList{"item1", "item2", "item3"}));

    // An index entry whose section is missing must be skipped without adding a blank item, so the
    // count below is 3 and not 4.
    TIniFile(Path()).WriteString(QStringLiteral("S.Items.collection"), QStringLiteral("item9"),
                                 QStringLiteral("No.Such.Section"));
    TSample loaded;
    TRTTIIniLoadEngine().IniLoad(&loaded, Path(), QStringLiteral("S"));
    ASSERT_EQ(loaded.Items.Count(), 3);
    EXPECT_EQ(static_cast<TItem &>(loaded.Items.Item(2)).Caption, "new 3");
}

TEST_F(RTTIEngineTest, PropertyWithoutTextFormFailsTheStoreAndTheFileStaysAsItWas)
{
    WriteFile("[W]\nAlpha=10\nZulu=20\n");
    TWithInt64 object;
    TRTTIIniStoreEngine store;
    EXPECT_EQ(ErrorOf([&] { store.IniStore(&object, Path(), QStringLiteral("W")); }),
              "Cannot store properties of type \"Int64\" (\"Big\")");
    // Alpha is 1 in the object and was visited before Big failed, yet the file still says 10, so
    // the earlier work was not written out.
    EXPECT_EQ(ReadFile(), QByteArray("[W]\nAlpha=10\nZulu=20\n"));
    // The busy state has to be released even when an error ends the walk.
    EXPECT_FALSE(store.IsBusy());

    TRTTIIniLoadEngine().IniLoad(&object, Path(), QStringLiteral("W"));
    EXPECT_EQ(object.Alpha, 10);
    EXPECT_EQ(object.Zulu, 20);
}

TEST_F(RTTIEngineTest, ObjectThatIsNotPersistableCannotBeStored)
{
    TWithOpaque object;
    EXPECT_EQ(
        ErrorOf([&] { TRTTIIniStoreEngine().IniStore(&object, Path(), QStringLiteral("S")); }),
        "Cannot store class properties that do not inherit from TPersistent (Opaque - "
        "TOpaque)");
}

TEST_F(RTTIEngineTest, HandlerTakesOverAPropertyAndNotificationsArriveForEveryObject)
{
    TSample sample = FilledSample();
    TRTTIIniStoreEngine store;
    QStringList stored;
    store.SetOnProperty([](TRTTIEngine &sender, TPersistent &, PPropInfo info, bool &handled) {
        // Assigned for every property, so it is true for Text and false for the others. True makes
        // the engine leave the property alone: Text gets no key, and only Mine is written.
        handled = info->Name == QLatin1StringView("Text");
        if (handled) {
            // The handler receives the base engine type, while the ini file and the current
            // section are reached through TRTTIIniEngine. GetIniFile is null again once the store
            // has returned.
            auto &engine = dynamic_cast<TRTTIIniEngine &>(sender);
            engine.GetIniFile()->WriteString(engine.GetCurSection(), QStringLiteral("Mine"),
                                             QStringLiteral("handled"));
        }
    });
    // Called before an object is stored, so an owner comes ahead of what it holds, in the property
    // order Child, Items, Lines. NoChild is null and is not reported.
    store.SetOnBeforeStore(
        [&](TRTTIEngine &, TPersistent &instance) { stored.append(instance.ClassName()); });
    store.IniStore(&sample, Path(), QStringLiteral("S"));
    EXPECT_EQ(Key("S", "Text"), "<absent>");
    EXPECT_EQ(Key("S", "Mine"), "handled");
    EXPECT_EQ(store.GetIniFile(), nullptr);
    EXPECT_EQ(stored,
              (QStringList{"TSample", "TChild", "TCollection", "TItem", "TItem", "TStringList"}));

    TRTTIIniLoadEngine load;
    QStringList loaded;
    // Called after an object is loaded, so the order turns round: items come before their
    // collection, and TSample is last.
    load.SetOnAfterLoad(
        [&](TRTTIEngine &, TPersistent &instance) { loaded.append(instance.ClassName()); });
    TSample target;
    load.IniLoad(&target, Path(), QStringLiteral("S"));
    EXPECT_EQ(loaded,
              (QStringList{"TChild", "TItem", "TItem", "TCollection", "TStringList", "TSample"}));

    // An object whose load fails is not reported; nor is its owner.
    TIniFile(Path()).WriteString(QStringLiteral("S"), QStringLiteral("Modes"),
                                 QStringLiteral("bogus"));
    // Child, Items and Lines are visited before Modes, so they can be reported before the load
    // fails. That is why only the owner is checked.
    loaded.clear();
    EXPECT_THROW(load.IniLoad(&target, Path(), QStringLiteral("S")), EConvertError);
    EXPECT_FALSE(loaded.contains("TSample"));
}

TEST_F(RTTIEngineTest, LoadFromAMissingFileDoesNothing)
{
    TSample sample = FilledSample();
    TRTTIIniLoadEngine().IniLoad(&sample, Path(QStringLiteral("none.ini")), QStringLiteral("S"));
    EXPECT_EQ(sample.Int, -5);
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("none.ini"))));
}

TEST_F(RTTIEngineTest, StoreWithNoKindsLeavesTheSectionErased)
{
    WriteFile("[S]\nInt=1\n[Other]\nk=v\n");
    TSample sample;
    TRTTIIniStoreEngine store;
    // The section is erased before anything is written, so with no kinds to visit S disappears.
    // The other section is kept, but rewriting the file turns its LF line ends into CR LF.
    store.SetPropKinds({});
    store.IniStore(&sample, Path(), QStringLiteral("S"));
    EXPECT_EQ(ReadFile(), QByteArray("[Other]\r\nk=v\r\n"));
}

} // namespace
