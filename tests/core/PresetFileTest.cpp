/*
 * Checks how a list of named counts is read from and written to a text file with one name;seconds
 * entry per line. Raw bytes are written into a temporary folder and loaded, and the list is
 * compared as name and seconds pairs. Loading is lenient about single lines: bad ones are skipped,
 * and counts without a name get a free default name. Trouble with the whole file is handled apart:
 * a missing file changes nothing, while one that cannot be read or written raises EInOutError and
 * leaves the entries as they were.
 */
#include "core/Exceptions.h"
#include "core/TimeValueList.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<QString, quint32>>;

// Keeps the list's own order, so a comparison checks the sorting as well as the content.
Entries EntriesOf(const TTimeValueList &list)
{
    Entries entries;
    for (int i = 0; i < list.GetCount(); ++i)
        entries.emplace_back(list.GetItemName(i), list.GetItemSeconds(i));
    return entries;
}

class PresetFileTest : public ::testing::Test
{
protected:
    QString PathOf(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The content is flushed when the QFile goes out of scope, so a caller can open the returned
    // path at once. An existing file of that name is overwritten.
    QString WriteFile(const QByteArray &content, const char *name = "VaziVazor.presets") const
    {
        const QString path = PathOf(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    static QByteArray ReadFile(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Puts one entry in the list before loading, so the expected results also prove that a load
    // replaces old entries instead of adding to them.
    Entries Load(const QByteArray &content)
    {
        list.Clear();
        list.Add(QStringLiteral("left over"), 1);
        list.LoadFromFile(WriteFile(content));
        return EntriesOf(list);
    }

    QTemporaryDir dir;
    TTimeValueList list;
};

} // namespace

TEST_F(PresetFileTest, LoadSkipsBadLinesAndNamesUnnamedCountsLast)
{
    // The padded name is trimmed to Egg, abc is no number so its line goes, and the bare 300
    // becomes Preset 1. The result is in name order, not file order.
    EXPECT_EQ(Load("Tea;180\r\n\r\n300\r\n Egg ;420 \r\nBroken;abc\r\n"),
              (Entries{{"Egg", 420}, {"Preset 1", 300}, {"Tea", 180}}));
}

TEST_F(PresetFileTest, LoadLineForms)
{
    struct Row
    {
        const char *Case;
        QByteArray Content;
        Entries Expected;
    };
    // Counts from -2147483648 to 4294967295 are accepted, and a negative one is stored modulo
    // 2^32, so -1 becomes 4294967295. One step beyond either end drops the line. The bare 60 and
    // 30 beside a line named Preset 1 become Preset 2 and Preset 3, because named lines claim
    // their names first.
    const Row rows[] = {
        {"empty name", ";60\r\n", {{"Preset 1", 60}}},
        {"named lines first wherever they stand",
         "60\r\nPreset 1;90\r\n30\r\n",
         {{"Preset 1", 90}, {"Preset 2", 60}, {"Preset 3", 30}}},
        {"nothing after the separator", "Tea;\r\n", {}},
        {"second separator", "a;b;60\r\n", {}},
        {"negative wraps", "x;-1\r\n", {{"x", 4294967295u}}},
        {"most negative", "x;-2147483648\r\n", {{"x", 2147483648u}}},
        {"below the most negative", "x;-2147483649\r\n", {}},
        {"largest unsigned count", "x;4294967295\r\n", {{"x", 4294967295u}}},
        {"count of 2^31", "x;2147483648\r\n", {{"x", 2147483648u}}},
        {"beyond 32 bits", "x;4294967296\r\n", {}},
        {"leading spaces, sign and zeros", "x;  +0042\r\n", {{"x", 42}}},
        {"hexadecimal",
         "a;$ff\r\nb;0x10\r\nc;$FFFFFFFF\r\n",
         {{"a", 255}, {"b", 16}, {"c", 4294967295u}}},
        {"broken numbers",
         "a;1 2\r\nb;-\r\nc;$\r\nd;0x\r\ne;12a\r\nf;1.5\r\ng;1,000\r\nh;+-1\r\n",
         {}},
        {"line ends LF or CR alone", "b;2\na;1\rc;3", {{"a", 1}, {"b", 2}, {"c", 3}}},
        {"names in UTF-8",
         "\xc3\x9c"
         "bung;300\r\nCr\xc3\xa8me br\xc3\xbbl\xc3\xa9"
         "e;1800\r\n",
         {{"Crème brûlée", 1800}, {"Übung", 300}}},
        {"names in an 8-bit code page", "Cr\xe8me;5\r\n", {{"Crème", 5}}},
        {"byte-order mark ignored", "\xef\xbb\xbfTea;180\r\n", {{"Tea", 180}}},
        {"byte-order marks of joined files ignored",
         "\xef\xbb\xbfTea;180\r\n\xef\xbb\xbf K\xc3\xa4se;60\r\n\xef\xbb\xbf\xef\xbb\xbf"
         "90\r\n",
         {{"Käse", 60}, {"Preset 1", 90}, {"Tea", 180}}},
        {"duplicate names kept", "Tea;1\r\ntea;2\r\n", {{"Tea", 1}, {"tea", 2}}},
        {"empty file", "", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        EXPECT_EQ(Load(row.Content), row.Expected);
    }
}

TEST_F(PresetFileTest, SaveWritesSortedLinesWithCrLfAndReadsBack)
{
    list.Add(QStringLiteral("Tea"), 180);
    list.Add(QStringLiteral("egg"), 420);
    list.Add(QStringLiteral("Crème"), 0);
    list.Add(QStringLiteral("Long"), 4294967295u); // beyond the signed range
    const QString path = PathOf("VaziVazor.presets");
    list.SaveToFile(path);

    // The order ignores letter case: egg comes before Long and Tea, while by code units the
    // capitals would come first.
    EXPECT_EQ(ReadFile(path),
              QByteArray("Cr\xc3\xa8me;0\r\negg;420\r\nLong;4294967295\r\nTea;180\r\n"));
    // Saving sorted the list in memory too.
    const Entries saved = EntriesOf(list);
    EXPECT_EQ(saved, (Entries{{"Crème", 0}, {"egg", 420}, {"Long", 4294967295u}, {"Tea", 180}}));

    TTimeValueList loaded;
    loaded.LoadFromFile(path);
    EXPECT_EQ(EntriesOf(loaded), saved);
}

TEST_F(PresetFileTest, WhatWasLoadedReadsBackAfterSave)
{
    // A byte-order mark opening a line once stayed in the name, and a save
    // that put the name first turned it into the file's own mark.
    const QByteArray contents[] = {
        "\r\n\xef\xbb\xbfK\xc3\xa4se;4294967295\r\n",
        "Tea;1\r\n\xef\xbb\xbf"
        "Apple;2\r\n",
    };
    for (const QByteArray &content : contents) {
        SCOPED_TRACE(content.toStdString());
        const Entries loaded = Load(content);
        // Without this, an empty load would match an empty reload and the comparison would prove
        // nothing.
        ASSERT_FALSE(loaded.empty());
        const QString path = PathOf("again.presets");
        list.SaveToFile(path);
        TTimeValueList again;
        again.LoadFromFile(path);
        EXPECT_EQ(EntriesOf(again), loaded);
    }
}

TEST_F(PresetFileTest, SaveReplacesTheFileAndEmptyListGivesEmptyFile)
{
    const QString path = WriteFile("Old;1\r\nOlder;2\r\n");
    list.SaveToFile(path);
    EXPECT_TRUE(ReadFile(path).isEmpty());
    // No temporary or backup file may stay behind in the folder after a save.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"VaziVazor.presets"});

    // An existing but empty file still replaces the list, unlike a missing one.
    list.Add(QStringLiteral("x"), 1);
    list.LoadFromFile(path);
    EXPECT_EQ(list.GetCount(), 0);
}

TEST_F(PresetFileTest, MissingFileLeavesTheListAlone)
{
    list.Add(QStringLiteral("Tea"), 180);
    EXPECT_NO_THROW(list.LoadFromFile(PathOf("none.presets")));
    EXPECT_NO_THROW(list.LoadFromFile(dir.path())); // a folder is no preset file
    EXPECT_EQ(EntriesOf(list), (Entries{{"Tea", 180}}));
}

TEST_F(PresetFileTest, UnwritablePathRaisesInOutError)
{
    list.Add(QStringLiteral("Tea"), 180);
    const QString intoMissingFolder = PathOf("missing/VaziVazor.presets");
    try {
        list.SaveToFile(intoMissingFolder);
        FAIL() << "no error";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot write file \""))) << e.what();
        EXPECT_TRUE(e.Message().contains(intoMissingFolder)) << e.what();
    }
    // Here the parent folder exists, but the target name itself is taken by a folder, so the write
    // still has to fail.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_THROW(list.SaveToFile(PathOf("folder")), EInOutError);
    EXPECT_EQ(EntriesOf(list), (Entries{{"Tea", 180}}));
}

TEST_F(PresetFileTest, UnreadableFileRaisesInOutErrorAndKeepsTheList)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind root";
    const QString path = WriteFile("Egg;420\r\n");
    // The file stays in place but loses read permission, which separates this case from a missing
    // file that is passed over in silence.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::WriteOwner));
    list.Add(QStringLiteral("Tea"), 180);
    try {
        list.LoadFromFile(path);
        FAIL() << "no error";
    } catch (const EInOutError &e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot open file \""))) << e.what();
    }
    EXPECT_EQ(EntriesOf(list), (Entries{{"Tea", 180}}));
}

TEST_F(PresetFileTest, ManyUnnamedCountsSkipEveryDefaultNameInUse)
{
    // A soft hyphen collates as nothing in a language's locale, so the
    // second named line takes "Preset 3" as well.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TTimeValueList english;
    // The default is put back before anything is loaded, so the test relies on the list taking its
    // locale when it is built.
    QLocale::setDefault(previous);
    QByteArray content;
    for (int i = 0; i < 2000; ++i)
        content += QByteArray::number(i) + "\r\n";
    content += "PRESET 1;1\r\nPreset \xC2\xAD"
               "3;3\r\nPreset 1000;7\r\n";
    english.LoadFromFile(WriteFile(content));

    EXPECT_EQ(english.GetCount(), 2003);
    // Counts take the free numbers in file order. Preset 1 and Preset 3 are in use, so count 0
    // gets 2 and count 1 gets 4; from there the number is the count plus 3, up to 996 at 999.
    // Preset 1000 is in use too, so 997 moves to 1001 and the last count, 1999, ends at 2003.
    const std::pair<const char *, quint32> expected[] = {
        {"Preset 1", 1},     {"Preset 2", 0},    {"Preset 3", 3},      {"Preset 4", 1},
        {"Preset 999", 996}, {"Preset 1000", 7}, {"Preset 1001", 997}, {"Preset 2003", 1999},
    };
    for (const auto &[name, seconds] : expected) {
        // Looking up Preset 1 has to find the line written as PRESET 1.
        const int index = english.IndexOfName(QString::fromUtf8(name));
        ASSERT_GE(index, 0) << name;
        EXPECT_EQ(english.GetItemSeconds(index), seconds) << name;
    }
}
