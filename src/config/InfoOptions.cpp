/*
 * Turns the argument list into a finished text and leaves the printing to the caller. A
 * TCmdLineReader splits the arguments into names, a loop takes the first one that asks for version
 * or help, and one of two builders makes the text. The help text is a fixed translated string,
 * while the version text is put together from a TFileVersionInfo made for the call.
 */
#include "config/InfoOptions.h"

#include "config/CmdLineReader.h"
#include "config/FileVersionInfo.h"

#include <QCoreApplication>

// The first match on the command line decides: "--help --version" gives the help text.
std::optional<QString> InfoOptionText(const QStringList &arguments)
{
    TCmdLineReader reader(arguments);
    reader.ReadCommandLine();
    for (int i = 0; i < reader.Count(); ++i) {
        // "--version" is stored as the name "-version", "-version" as "version".
        const QString name = reader.GetParamArg(i);
        if (name == QLatin1String("version") || name == QLatin1String("-version"))
            return ProgramVersionText();
        // "h" and "?" are matched with a single dash only: "--h" is stored as "-h" and falls
        // through.
        if (name == QLatin1String("help") || name == QLatin1String("-help") ||
            name == QLatin1String("h") || name == QLatin1String("?"))
            return CommandLineHelpText();
    }
    return std::nullopt;
}

// All lines form one source string for the translator, so a change to any of them needs the
// translations of the whole text renewed.
QString CommandLineHelpText()
{
    //: The option names (-start, -id:NAME, ...) stay as they are.
    return QCoreApplication::translate(
        "CommandLine",
        "Usage: vazivazor [options]\n"
        "Mirrowen VaziVazor, a stopwatch and countdown timer.\n"
        "Options begin with \"-\" or \"/\"; a value follows a colon, as in -id:Kitchen.\n"
        "  -start               start counting as soon as the program has started\n"
        "  -noresume            do not continue the count saved at the last exit\n"
        "  -countdown:DURATION  count down from DURATION at once\n"
        "                       (25, 1:30, 1h5m, \"until 14:30\")\n"
        "  -countup:DURATION    count up from DURATION at once\n"
        "  -routine:NAME        run the routine NAME at once\n"
        "  -id:NAME             show NAME in the title in place of \"Mirrowen VaziVazor\"\n"
        "  -portable            keep the configuration in config/ beside the program\n"
        "  -nrc, -noreadconfig  do not read the options file\n"
        "  -nwc, -nowriteconfig write no configuration files and create no folders\n"
        "  -dev                 developer mode: configuration beside the program\n"
        "  -log                 tell on stderr which desktop backends were chosen and why\n"
        "  -diag                the same as -log\n"
        "  --version            print the version and exit\n"
        "  --help               print this help and exit\n");
}

QString ProgramVersionText()
{
    const TFileVersionInfo info;
    if (!info.VersionInfoAvailable())
        return QStringLiteral("vazivazor: no version data in %1\n").arg(info.FilePath());
    QStringList marks;
    if (info.DebugBuild())
        marks << QStringLiteral("debug build");
    if (info.PreRelease())
        marks << QStringLiteral("pre-release");
    if (info.PrivateBuild())
        marks << QStringLiteral("private build");
    if (info.SpecialBuild())
        marks << QStringLiteral("special build");
    const TVersion version = info.AsVersion();
    marks.prepend(QStringLiteral("%1.%2.%3.%4")
                      .arg(version.Major)
                      .arg(version.Minor)
                      .arg(version.Release)
                      .arg(version.Build));
    // One arg call with three texts fills them in a single pass, so a "%2" inside the product name
    // is not replaced.
    return QStringLiteral("%1 %2 (%3)\n")
        .arg(info.ProductName(), info.ProductVersion(), marks.join(QStringLiteral(", ")));
}
