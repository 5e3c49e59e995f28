// What the about box says about the README and the support address.

#include "ui/AboutInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(AboutInfoTest, HelpTextNamesTheReadmeAndTheAddressWhenThereIsOne)
{
    struct TCase
    {
        const char *Email;
        const char *Text;
    };
    // Without an address the text stops after its first sentence, with no half-filled request to
    // write to anybody.
    const TCase cases[] = {
        {"", "Please see file <b>/usr/share/doc/vazivazor/README.md</b> for instructions."},
        {"help@mirrowen.org",
         "Please see file <b>/usr/share/doc/vazivazor/README.md</b> for instructions. If you meet "
         "a problem, please write to <b>help@mirrowen.org</b>."},
    };
    for (const TCase &row : cases) {
        EXPECT_EQ(AboutInfo::HelpText(QStringLiteral("/usr/share/doc/vazivazor/README.md"),
                                      QString::fromUtf8(row.Email)),
                  QString::fromUtf8(row.Text));
    }
}

TEST(AboutInfoTest, ReadmeFileIsTheOneInstalledWithTheProgram)
{
    // An empty folder plays the installation prefix: it gets a bin folder, but no README yet, so
    // the first lookup has to fall back to a path outside it.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString fallback = AboutInfo::ReadmeFile(bin);
    EXPECT_TRUE(fallback.endsWith(QStringLiteral("/share/doc/vazivazor/README.md")))
        << fallback.toStdString();
    EXPECT_FALSE(fallback.startsWith(prefix.path())) << "the prefix the program was built for";

    const QString installed = prefix.filePath(QStringLiteral("share/doc/vazivazor/README.md"));
    // Only the file's existence changes between the two lookups: the bin folder passed in is the
    // same, and an empty README is enough. The expected path lies beside bin, under the same
    // prefix.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(installed).path()));
    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(AboutInfo::ReadmeFile(bin), installed) << "a program installed with another prefix";
}

} // namespace
