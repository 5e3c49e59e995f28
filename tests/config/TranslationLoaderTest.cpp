// Loading the program's translation for a locale: a real .qm made by
// lrelease from a small .ts, English and unknown languages left alone, and
// damaged files ignored.

#include "config/TranslationLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Must equal the context name in the .ts text written by SetUp, or the lookups find nothing.
const char *const Context = "TWatchMainForm";

// Asks the translators installed in the application; when none knows the text, the source text
// itself comes back. The tests use that to tell whether a translation is active.
QString Translated(const char *text)
{
    return QCoreApplication::translate(Context, text);
}

class TranslationLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        // A German catalogue with one message, compiled as the build does.
        const QString ts = FDir.filePath(QStringLiteral("vazivazor_de.ts"));
        QFile file(ts);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                   "<TS version=\"2.1\" language=\"de\"><context><name>TWatchMainForm</name>"
                   "<message><source>Time</source><translation>Zeit</translation></message>"
                   "</context></TS>\n");
        // Flushes the text to disk before lrelease, a separate process, reads it.
        file.close();
        QProcess lrelease;
        // lrelease writes its result beside the source under the same base name, which is where Qm
        // points. A program that cannot be started or needs over 60 seconds makes waitForFinished
        // return false and ends the setup here.
        lrelease.start(QStringLiteral(VV_LRELEASE), {QStringLiteral("-silent"), ts});
        ASSERT_TRUE(lrelease.waitForFinished(60000) && lrelease.exitCode() == 0)
            << "lrelease failed: " << lrelease.readAllStandardError().toStdString();
        Qm = FDir.filePath(QStringLiteral("vazivazor_de.qm"));
        ASSERT_TRUE(QFile::exists(Qm));
    }

    // A folder holding only a German file with these bytes.
    QString FolderWithGerman(const QByteArray &bytes)
    {
        // The same folder serves each call, so a new call replaces the file of the one before.
        const QString folder = FDir.filePath(QStringLiteral("damaged"));
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/vazivazor_de.qm"));
        // EXPECT rather than ASSERT, because googletest's ASSERT macros work only in functions
        // that return void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return folder;
    }

    // Gives an empty array when the file cannot be opened; the caller's size check catches that.
    QByteArray QmBytes() const
    {
        QFile file(Qm);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Deletes the folder and its contents when the fixture is destroyed.
    QTemporaryDir FDir;
    QString Qm;
};

} // namespace

TEST_F(TranslationLoaderTest, GermanLocaleGetsTheGermanTextsUntilTheLoaderGoes)
{
    {
        const TTranslationLoader loader(QLocale(QLocale::German, QLocale::Germany), {FDir.path()});
        EXPECT_EQ(loader.LoadedFile(), Qm);
        EXPECT_EQ(Translated("Time"), QStringLiteral("Zeit"));
        EXPECT_EQ(Translated("Total seconds"), QStringLiteral("Total seconds")) << "not translated";
    }
    // The loader ended with the block above, and its translation must have gone with it.
    EXPECT_EQ(Translated("Time"), QStringLiteral("Time"));
}

TEST_F(TranslationLoaderTest, EnglishAndLanguagesWithoutATranslationKeepTheSourceTexts)
{
    for (const QLocale &locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale::c(),
                                  QLocale(QLocale::Japanese, QLocale::Japan)}) {
        const TTranslationLoader loader(locale, {FDir.path()});
        EXPECT_TRUE(loader.LoadedFile().isEmpty()) << locale.name().toStdString();
        EXPECT_EQ(Translated("Time"), QStringLiteral("Time")) << locale.name().toStdString();
    }
}

TEST_F(TranslationLoaderTest, DamagedTranslationFilesAreIgnored)
{
    const QByteArray good = QmBytes();
    // Keeps the cuts below distinct: with at least 41 bytes, half the file is 20 or more, which is
    // longer than the 16-byte cut.
    ASSERT_GT(good.size(), 40);
    const struct
    {
        const char *Case;
        QByteArray Bytes;
    } damaged[] = {
        {"empty", QByteArray()},
        {"truncated to its header", good.left(16)},
        {"truncated in the middle", good.left(good.size() / 2)},
        {"one byte short", good.chopped(1)},
        {"not a translation", QByteArray(200, 'x')},
        {"header and garbage", good.left(16) + QByteArray(300, '\xff')},
    };
    for (const auto &file : damaged) {
        // Each pass destroys its loader before the next one rewrites the file. The loader gets
        // only the damaged folder, so the good file in FDir cannot stand in for it.
        const TTranslationLoader loader(QLocale(QLocale::German, QLocale::Germany),
                                        {FolderWithGerman(file.Bytes)});
        EXPECT_TRUE(loader.LoadedFile().isEmpty()) << file.Case;
        EXPECT_EQ(Translated("Time"), QStringLiteral("Time")) << file.Case;
    }
    // A damaged file in the first folder does not hide a good one further on.
    const TTranslationLoader loader(QLocale(QLocale::German, QLocale::Germany),
                                    {FolderWithGerman(good.left(good.size() / 2)), FDir.path()});
    // The good file is the one from SetUp in FDir itself; the damaged one lies in a subfolder.
    EXPECT_EQ(Translated("Time"), QStringLiteral("Zeit"));
}
