/*
 * Runs dunst as a child process and steers it through files and dunstctl. The constructor writes
 * two shell scripts and a dunstrc naming them, clears the bus name, then starts the daemon; the
 * destructor ends it. Choose hands the picker script its entry through one file, and the logger
 * script appends to another that Shown reads back.
 */
#include "Dunst.h"

#include "RemoteTools.h"
#include "support/EndProcess.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <csignal>

using namespace RemoteTools;

const QString TDunst::Service = QStringLiteral("org.freedesktop.Notifications");

namespace {

bool ServiceOwned()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(TDunst::Service);
}

} // namespace

bool WriteText(const QString &path, const QByteArray &text, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return true;
}

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TDunst::TDunst(const QString &folder)
    : FChoiceFile(folder + QStringLiteral("/choice")),
      FLogFile(folder + QStringLiteral("/shown.log"))
{
    const QString picker = folder + QStringLiteral("/pick.sh");
    const QString logger = folder + QStringLiteral("/log.sh");
    const QString config = folder + QStringLiteral("/dunstrc");
    // The picker gets the menu on stdin and prints the first line matching the choice, ignoring
    // case; the choice is a grep pattern, so special characters count. The logger joins its fifth
    // and second arguments, as in "CRITICAL Tea: time is up".
    FReady =
        WriteText(picker, "#!/bin/sh\ngrep -i -m1 -- \"$(cat '" + FChoiceFile.toUtf8() + "')\"\n",
                  true) &&
        WriteText(logger, "#!/bin/sh\necho \"$5 $2\" >> '" + FLogFile.toUtf8() + "'\n", true) &&
        WriteText(config, "[global]\n    dmenu = " + picker.toUtf8() +
                              "\n\n[log]\n    summary = \"*\"\n    script = " + logger.toUtf8() +
                              "\n");
    if (!FReady)
        return;
    // Must come before the start: while another daemon owns the name, the wait below would succeed
    // at once for the wrong process.
    EndLeftover();
    FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    FProcess.start(QStringLiteral("dunst"), {QStringLiteral("-conf"), config});
    FReady = FProcess.waitForStarted(10000) && WaitFor([] { return ServiceOwned(); });
}

TDunst::~TDunst()
{
    EndProcess(FProcess, 10000);
}

int TDunst::Displayed()
{
    const TToolRun run =
        RunTool(QStringLiteral("dunstctl"), {QStringLiteral("count"), QStringLiteral("displayed")});
    // A failed parse also yields 0, which would pass for an empty screen, hence the flag.
    bool ok = false;
    const int count = run.Output.toInt(&ok);
    return run.ExitCode == 0 && ok ? count : -1;
}

QString TDunst::History()
{
    return RunTool(QStringLiteral("dunstctl"), {QStringLiteral("history")}).Output;
}

bool TDunst::Choose(const QString &entry)
{
    // The choice is written first because the picker reads it while the menu is open.
    return WriteText(FChoiceFile, entry.toUtf8()) &&
           RunTool(QStringLiteral("dunstctl"), {QStringLiteral("context")}).ExitCode == 0;
}

QStringList TDunst::Shown() const
{
    return ReadText(FLogFile).split(u'\n', Qt::SkipEmptyParts);
}

void TDunst::EndLeftover()
{
    if (!ServiceOwned())
        return;
    const uint pid = QDBusConnection::sessionBus().interface()->servicePid(Service).value();
    // The owner is signalled only if its process name is dunst.
    if (pid != 0 &&
        ReadText(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed() == QLatin1String("dunst"))
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    WaitFor([] { return !ServiceOwned(); });
}
