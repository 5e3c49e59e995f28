/*
 * Checks the answers to the version and help switches: which spelling on a command line selects
 * which text, and what the two texts hold. The spelling table takes its expected texts from the
 * same functions that build them, so it tests the choice alone, and the later tests look at the
 * content.
 */
#include "config/InfoOptions.h"

#include "ConfigTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

TEST(InfoOptions, VersionAndHelpInEverySpelling)
{
    const QString version = ProgramVersionText();
    const QString help = CommandLineHelpText();
    struct TCase
    {
        QStringList Arguments;
        std::optional<QString> Expected;
    };
    // The first argument that asks for a text wins, and other options before it are passed over. A
    // bare word and the value of another option, as in -id:--help, ask for nothing; the answer is
    // then nullopt and not an empty text.
    const TCase cases[] = {
        {{QStringLiteral("--version")}, version},
        {{QStringLiteral("-version")}, version},
        {{QStringLiteral("/VERSION")}, version},
        {{QStringLiteral("--help")}, help},
        {{QStringLiteral("-help")}, help},
        {{QStringLiteral("-h")}, help},
        {{QStringLiteral("/?")}, help},
        {{QStringLiteral("-start"), QStringLiteral("--help"), QStringLiteral("--version")}, help},
        {{QStringLiteral("--version"), QStringLiteral("--help")}, version},
        {{}, std::nullopt},
        {{QStringLiteral("version"), QStringLiteral("-id:--help")}, std::nullopt},
    };
    for (const TCase &row : cases)
        EXPECT_EQ(InfoOptionText(row.Arguments), row.Expected)
            << row.Arguments.join(u' ').toStdString();
}

TEST(InfoOptions, VersionTextComesFromTheVersionData)
{
    // The test program carries the program's version data.
    EXPECT_EQ(ProgramVersionText(),
              QStringLiteral("Mirrowen VaziVazor " VV_TEST_PROJECT_VERSION
                             " (" VV_TEST_PROJECT_VERSION ".%1%2)\n")
                  .arg(QStringLiteral(VV_TEST_BUILD_NUMBER))
                  .arg(QString::fromLatin1(VV_TEST_DEBUG_BUILD ? ", debug build" : "")));
}

TEST(InfoOptions, HelpNamesEveryOptionOnALineOfItsOwn)
{
    const QStringList lines = CommandLineHelpText().split(u'\n');
    for (const char *option :
         {"-start", "-noresume", "-countdown:DURATION", "-countup:DURATION", "-id:NAME",
          "-portable", "-nrc, -noreadconfig", "-nwc, -nowriteconfig", "-dev", "-log", "-diag",
          "--version", "--help"}) {
        // The blank after the name belongs to the prefix, so a longer option that begins the same
        // way is not counted, and the count of 1 also catches an option listed twice.
        const QString prefix = QStringLiteral("  ") + QString::fromLatin1(option) + u' ';
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const QString &line) { return line.startsWith(prefix); }),
                  1)
            << option;
    }
}

} // namespace
