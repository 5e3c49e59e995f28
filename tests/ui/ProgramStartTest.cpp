// The real program binary: how it starts without a display, and the window
// class its main window carries on X11.

#include "support/TestDesktop.h"
#include "ui/DisplayCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// QStringLiteral needs a literal at compile time, so VV_PROGRAM_FILE has to be a macro that
// expands to a quoted string. The language test also looks for the translations folder beside this
// path.
const QString ProgramFile = QStringLiteral(VV_PROGRAM_FILE);

// An environment with its own home and configuration folders.
QProcessEnvironment PrivateEnvironment(const QTemporaryDir &home)
{
    // The caller's environment is the base, so DISPLAY, PATH and the language variables reach the
    // program unless a test changes them; insert replaces a value that is already there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       home.filePath(QStringLiteral(".local/share")));
    return environment;
}

// Runs a command and answers its standard output, trimmed.
QString Output(const QString &program, const QStringList &arguments)
{
    // An empty answer covers a tool that could not start, one that ran past ten seconds and one
    // that printed nothing, so callers assert on the text instead of a separate error. On the
    // early return the QProcess destructor kills a tool that is still running.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The visible main window of the program, as a desktop tool finds it (the
// tray icon's window is visible too: the main window by its title word);
// waits for it to show.
QString MainWindowOf(const QProcess &program)
{
    // The program must have been started, as processId is 0 before that. With --sync the tool
    // blocks until a window matches, so the wait is bounded by the ten seconds in Output, and no
    // window by then gives an empty string. The tool prints one window id a line; section keeps
    // the first and leaves an empty answer empty.
    return Output(QStringLiteral("xdotool"),
                  {QStringLiteral("search"), QStringLiteral("--sync"),
                   QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                   QString::number(program.processId()), QStringLiteral("--name"),
                   QStringLiteral("Mirrowen VaziVazor")})
        .section(QLatin1Char('\n'), 0, 0);
}

// A display number that no X server holds.
QString UnusedDisplay()
{
    // A local X server listens on a socket file named after its number. If X4711 exists and X4712
    // does not, the answer is ":4712". The loop has no upper end, so no return is needed after it.
    for (int number = 4711;; ++number)
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
            return QStringLiteral(":%1").arg(number);
}

} // namespace

TEST(ProgramStartTest, WithoutAnyDisplayItSaysSoInOneLineAndEnds)
{
    // Declared outside the loop and before the processes, so the folder outlives every program
    // that uses it as its home.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    struct
    {
        const char *Case;
        QString Display; // empty: not set at all
        // A part of the message, not all of it. It tells the two causes apart: a display that is
        // not set and one that is set but does not answer.
        QString Expected;
    } const rows[] = {
        {"neither DISPLAY nor WAYLAND_DISPLAY", QString(), QStringLiteral("no display")},
        {"an X display nobody serves", UnusedDisplay(), QStringLiteral("cannot be reached")},
    };
    for (const auto &row : rows) {
        QProcessEnvironment environment = PrivateEnvironment(home);
        // The test itself may run in a desktop session, and either display variable would let the
        // program start. QT_QPA_PLATFORM has to go as well, since a value such as offscreen
        // selects a platform that needs no display.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The first row's null string counts as empty, so DISPLAY stays removed there instead of
        // being set to an empty value.
        if (!row.Display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), row.Display);

        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(ProgramFile, {});
        // The limit turns a program that hangs, or that did start its event loop, into a failure
        // naming the row.
        ASSERT_TRUE(program.waitForFinished(20000)) << row.Case;
        // Qt aborts the process when no platform plugin can start, and that would be reported as
        // CrashExit. NormalExit therefore shows that the program ended by itself.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << row.Case << ": no crash, no core";
        EXPECT_EQ(program.exitCode(), ExitNoDisplay) << row.Case;
        // Dropping empty parts removes the piece after the final newline, so "vazivazor: text\n"
        // counts as one line. A further warning on standard error would make it two, and the
        // failure message then shows them joined with a bar.
        const QStringList lines = QString::fromLocal8Bit(program.readAllStandardError())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1)
            << row.Case << ": " << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("vazivazor: "))) << row.Case;
        EXPECT_TRUE(lines.first().contains(row.Expected)) << row.Case;
    }
}

TEST(ProgramStartTest, MainWindowCarriesTheProgramsWindowClass)
{
    // The window is examined with X11 tools, so an X display has to be there; without the test
    // desktop the test fails at once instead of waiting for a window.
    ASSERT_TRUE(InsideTestDesktop());
    // Declared before the process and so destroyed after it: when an ASSERT returns early, the
    // QProcess destructor first ends the program, then its home folder is deleted.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    program.setProcessEnvironment(PrivateEnvironment(home));
    program.start(ProgramFile, {});
    // This tells only that the process runs. The wait for its window happens in MainWindowOf.
    ASSERT_TRUE(program.waitForStarted(10000));

    const QString window = MainWindowOf(program);
    ASSERT_FALSE(window.isEmpty());
    // WM_CLASS holds two strings, the instance name and then the class name. The whole line is
    // compared, so a change to either one fails here.
    EXPECT_EQ(Output(QStringLiteral("xprop"),
                     {QStringLiteral("-id"), window, QStringLiteral("WM_CLASS")}),
              QStringLiteral("WM_CLASS(STRING) = \"vazivazor\", \"ZEVivoRovoz10Idare\""));
    EXPECT_EQ(Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}),
              QStringLiteral("(Idle) Mirrowen VaziVazor"));

    // terminate sends SIGTERM, so it comes after the last question about the window; the program
    // then has ten seconds to end.
    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
}

// The program's pictures were drawn when it was built: a start shows the
// window with its icon without loading the SVG renderer or Qt's image format
// plugins.
TEST(ProgramStartTest, ShowsItsPicturesWithoutTheSvgRendererOrImagePlugins)
{
    ASSERT_TRUE(InsideTestDesktop());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcess program;
    program.setProcessEnvironment(PrivateEnvironment(home));
    program.start(ProgramFile, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    const QString window = MainWindowOf(program);
    ASSERT_FALSE(window.isEmpty());
    // The property can hold the icon in several sizes, and xprop prints a heading with the
    // dimensions for each, followed by the picture itself. That is why a failure shows just the
    // first 200 characters.
    const QString icon = Output(QStringLiteral("xprop"),
                                {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_ICON")});
    EXPECT_TRUE(icon.contains(QStringLiteral("Icon (16 x 16)"))) << icon.left(200).toStdString();
    EXPECT_TRUE(icon.contains(QStringLiteral("Icon (128 x 128)")));

    // The kernel lists here the files mapped into the process. It has to be read while the program
    // runs, and after the window and icon were found: read earlier, a library still to be loaded
    // would be missed.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(program.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    EXPECT_FALSE(mapped.contains(QStringLiteral("libQt6Svg")));
    // Qt keeps these plugins in folders of these names; the slashes make the search match a folder
    // in the path and not a part of a file name.
    EXPECT_FALSE(mapped.contains(QStringLiteral("/iconengines/")));
    EXPECT_FALSE(mapped.contains(QStringLiteral("/imageformats/")));

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
}

// The user's language from the environment, as a desktop session sets it;
// a damaged translation file leaves the program in English.
TEST(ProgramStartTest, SpeaksTheUsersLanguageAndEnglishWhenTheTranslationIsDamaged)
{
    ASSERT_TRUE(InsideTestDesktop());
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // A copy of the program beside a German translation cut in half.
    const QString damagedProgram = home.filePath(QStringLiteral("bin/vazivazor"));
    // mkpath also creates bin, which must exist before the copy because QFile::copy creates no
    // folders. The copy keeps the file's permissions, so it can be run.
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("bin/translations"))));
    ASSERT_TRUE(QFile::copy(ProgramFile, damagedProgram));
    QFile good(QFileInfo(ProgramFile).absolutePath() +
               QStringLiteral("/translations/vazivazor_de.qm"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly)) << "no German catalogue built";
    const QByteArray bytes = good.readAll();
    QFile damaged(home.filePath(QStringLiteral("bin/translations/vazivazor_de.qm")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The beginning of the catalogue stays as built and the rest is missing: of 1001 bytes, the
    // first 500 are written.
    damaged.write(bytes.left(bytes.size() / 2));
    // Closing writes out what QFile still buffers, so the program finds the full half on disk.
    damaged.close();

    struct
    {
        const char *Case;
        QString Program;
        QString Title;
    } const rows[] = {
        {"German", ProgramFile, QStringLiteral("(Bereit) Mirrowen VaziVazor")},
        {"German, damaged translation", damagedProgram,
         QStringLiteral("(Idle) Mirrowen VaziVazor")},
    };
    for (const auto &row : rows) {
        QProcessEnvironment environment = PrivateEnvironment(home);
        // LC_ALL outranks LC_MESSAGES, which outranks LANG. Left in place, either could override
        // the German set below.
        environment.remove(QStringLiteral("LC_ALL"));
        environment.remove(QStringLiteral("LC_MESSAGES"));
        environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(row.Program, {QStringLiteral("-nrc"), QStringLiteral("-nwc")});
        ASSERT_TRUE(program.waitForStarted(10000)) << row.Case;
        // The main window (not the tray icon's) by the title word it ends with.
        const QString window =
            Output(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--sync"),
                    QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(program.processId()), QStringLiteral("--name"),
                    QStringLiteral("Mirrowen VaziVazor")})
                .section(QLatin1Char('\n'), 0, 0);
        ASSERT_FALSE(window.isEmpty()) << row.Case;
        // The word in brackets is the translated part. The rest of the title is the same in both
        // rows, which lets one search pattern find the window in either language.
        EXPECT_EQ(Output(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window}),
                  row.Title)
            << row.Case;
        program.terminate();
        EXPECT_TRUE(program.waitForFinished(10000)) << row.Case;
        // A process that SIGTERM kills is reported as CrashExit, so this also requires the program
        // to handle the signal and leave in the ordinary way.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << row.Case << ": no crash";
    }

    // The help, too, before any window.
    QProcessEnvironment environment = PrivateEnvironment(home);
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    QProcess help;
    help.setProcessEnvironment(environment);
    help.start(ProgramFile, {QStringLiteral("--help")});
    // No terminate here: the program has to print its help and end by itself.
    ASSERT_TRUE(help.waitForFinished(20000));
    // startsWith demands that nothing is printed ahead of the translated usage line.
    EXPECT_TRUE(QString::fromUtf8(help.readAllStandardOutput())
                    .startsWith(QStringLiteral("Aufruf: vazivazor [Optionen]")));
}
