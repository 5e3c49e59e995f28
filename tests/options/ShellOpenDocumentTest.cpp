/*
 * Checks which program ShellOpenDocument starts and with what arguments, without opening anything
 * real. A test installs a small shell script under the name of an opener, cuts PATH down to the
 * temporary folder, makes the call and reads back the log the script wrote. PATH belongs to the
 * whole process, so the fixture saves it first and restores it afterwards.
 */
#include "options/ShellOpenDocument.h"

#include "Printers.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Puts a stand-in opener first on PATH that records its arguments, one per
// line, and restores PATH afterwards.
class ShellOpenDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FOldPath = qgetenv("PATH");
        FLog = FDir.filePath(QStringLiteral("opened.txt"));
    }
    void TearDown() override { qputenv("PATH", FOldPath); }

    void InstallOpener(const QString &name)
    {
        const QString path = FDir.filePath(name);
        QFile script(path);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        // The arguments go to a .tmp file that is then renamed, so a reader that finds the log
        // finds it complete. The mv command needs its full path because PATH holds only the test
        // folder.
        script.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                     FLog.toUtf8() + ".tmp\"\n/bin/mv \"" + FLog.toUtf8() + ".tmp\" \"" +
                     FLog.toUtf8() + "\"\n");
        // Closing flushes the script and must come before it is run, since Linux refuses to
        // execute a file still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    void UseOnlyTheTestFolder() { qputenv("PATH", FDir.path().toUtf8()); }

    QStringList OpenedArguments() const
    {
        QFile log(FLog);
        // The opener runs as a separate process and may finish after ShellOpenDocument has
        // returned, so the log is polled every 10 ms for up to 10 seconds.
        const QDeadlineTimer deadline(10000);
        while (!log.exists() && !deadline.hasExpired())
            QThread::msleep(10);
        if (!log.open(QIODevice::ReadOnly))
            return {QStringLiteral("<nothing opened>")};
        return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir FDir;
    QByteArray FOldPath;
    QString FLog;
};

TEST_F(ShellOpenDocumentTest, HandsAnAddressToTheOpenerAsOneArgument)
{
    InstallOpener(QStringLiteral("xdg-open"));
    UseOnlyTheTestFolder();
    // The blank, semicolon, ampersand, quotes and command substitution would be split or run if a
    // shell saw this text.
    const QString address = QStringLiteral("https://example.org/a b;$(touch x)&c='d'");
    EXPECT_TRUE(ShellOpenDocument(address, QString(), QString(), QStringLiteral("Open"), 1));
    EXPECT_EQ(OpenedArguments(), QStringList{address});
}

TEST_F(ShellOpenDocumentTest, FileNamesGoAsAbsolutePathsSoTheyCannotPoseAsOptions)
{
    InstallOpener(QStringLiteral("xdg-open"));
    UseOnlyTheTestFolder();
    EXPECT_TRUE(ShellOpenDocument(QStringLiteral("--help"), QString(), FDir.path(), QString(), 1));
    EXPECT_EQ(OpenedArguments(), QStringList{FDir.filePath(QStringLiteral("--help"))});
}

TEST_F(ShellOpenDocumentTest, FallsBackToGioOpen)
{
    // With no xdg-open in the folder, gio is used, and it needs the word open as its first
    // argument.
    InstallOpener(QStringLiteral("gio"));
    UseOnlyTheTestFolder();
    EXPECT_TRUE(ShellOpenDocument(QStringLiteral("mailto:someone@example.org"), QString(),
                                  QString(), QStringLiteral("open"), 1));
    EXPECT_EQ(OpenedArguments(), (QStringList{"open", "mailto:someone@example.org"}));
}

TEST_F(ShellOpenDocumentTest, FailureIsAResultOnly)
{
    UseOnlyTheTestFolder(); // no opener at all
    const struct
    {
        const char *Case;
        const char *FileName;
        const char *Verb;
    } rows[] = {
        {"web address", "https://example.org/", "Open"},
        {"page without an opener", "page.htm", "Open"},
        {"page in capitals", "PAGE.HTM", "open"},
        {"empty name", "", "Open"},
    };
    for (const auto &row : rows)
        EXPECT_FALSE(ShellOpenDocument(QString::fromLatin1(row.FileName), QString(), QString(),
                                       QString::fromLatin1(row.Verb), 1))
            << row.Case;

    // An opener is now present, so the refusal comes from the verb print.
    InstallOpener(QStringLiteral("xdg-open"));
    EXPECT_FALSE(ShellOpenDocument(QStringLiteral("page.htm"), QString(), QString(),
                                   QStringLiteral("print"), 1));
    EXPECT_FALSE(QFile::exists(FLog));
}

} // namespace
