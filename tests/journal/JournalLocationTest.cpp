/*
 * Checks where the journal file is placed and which data home it falls under. One test feeds the
 * mode and the write switch through a table; the other changes the process environment and puts it
 * back.
 */
#include "journal/JournalLocation.h"

#include "JournalTestFile.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(JournalLocationTest, PlaceFollowsModeAndWriteSwitch)
{
    struct TCase
    {
        const char *Name;
        bool LocalMode;
        bool CanWrite;
        QString Expected;
    } cases[] = {
        {"normal: the data home", false, true,
         QStringLiteral("/home/u/.local/share/Mirrowen/vazivazor/journal.sqlite")},
        {"portable: the local configuration folder", true, true,
         QStringLiteral("/media/stick/vv/config/journal.sqlite")},
        {"-nwc or read-only media: none", false, false, QString()},
        {"portable and read-only: none", true, false, QString()},
    };
    // The configuration folder ends in a slash and the data home does not, yet both results have
    // single separators. Without write access the expected path is empty in either mode.
    for (const TCase &c : cases)
        EXPECT_EQ(JournalFileLocation(QStringLiteral("/home/u/.local/share"), c.LocalMode,
                                      QStringLiteral("/media/stick/vv/config/"), c.CanWrite),
                  c.Expected)
            << c.Name;
}

TEST(JournalLocationTest, DataHomeIsXdgDataHomeOnlyWhenAbsolute)
{
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/share");
    qputenv("XDG_DATA_HOME", "/srv/data/");
    EXPECT_EQ(JournalDataHome(), QStringLiteral("/srv/data"));
    qputenv("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(JournalDataHome(), fallback);
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(JournalDataHome(), fallback);
    // A null value means the variable was unset before, which is the state the line above leaves
    // behind.
    if (!saved.isNull())
        qputenv("XDG_DATA_HOME", saved);
}
