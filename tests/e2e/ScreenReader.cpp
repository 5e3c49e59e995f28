/*
 * Runs Orca with private settings and turns its growing debug log into a list of utterances. The
 * constructor prepares the folders and the speech configuration, starts the process and waits for
 * the greeting; if a step fails, it leaves a reason in FProblem and the object not ready. Each
 * query first reads what was added to the log, then looks at the utterances after the mark. A test
 * sets the mark before the action whose speech it wants to check.
 */
#include "ScreenReader.h"

#include "support/EndProcess.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

TScreenReader::TScreenReader(const QString &folder)
    : FLog(folder + QStringLiteral("/orca-debug.log"))
{
    const QString home = folder + QStringLiteral("/orca-home");
    const QString runtime = folder + QStringLiteral("/orca-run");
    QDir().mkpath(home + QStringLiteral("/.config/speech-dispatcher"));
    QDir().mkpath(runtime);
    // The XDG rules require the runtime directory to be accessible to its owner alone.
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Speech goes to the dummy module: nothing to hear, all in the log.
    QFile config(home + QStringLiteral("/.config/speech-dispatcher/speechd.conf"));
    if (!config.open(QIODevice::WriteOnly) ||
        config.write("AddModule \"dummy\" \"sd_dummy\" \"\"\nDefaultModule dummy\n") < 0) {
        FProblem = QStringLiteral("cannot write ") + config.fileName();
        return;
    }
    // Closing flushes the text to disk before Orca is started and its speech service can look for
    // it.
    config.close();

    if (!QFile::exists(QStringLiteral("/usr/bin/orca"))) {
        FProblem = QStringLiteral("Orca is not installed (package orca)");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // The memory backend keeps settings within the process, so the desktop's stored ones are
    // neither read nor changed.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    FProcess.setProcessEnvironment(environment);
    FProcess.setStandardOutputFile(folder + QStringLiteral("/orca.out"));
    FProcess.setStandardErrorFile(folder + QStringLiteral("/orca.out"));
    FProcess.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(VV_SOURCE_DIR "/tests/e2e/orca_line_log.py"), FLog,
                    QStringLiteral("--replace")});
    if (!FProcess.waitForStarted(10000)) {
        FProblem = QStringLiteral("orca does not start: ") + FProcess.errorString();
        return;
    }
    // Orca greets the user once it listens to the desktop.
    FReady = WaitUntil(
                 [&] {
                     return FProcess.state() != QProcess::Running ||
                            AllSaid().contains(QStringLiteral("Screen reader on."));
                 },
                 60000) &&
             FProcess.state() == QProcess::Running;
    // The wait also ends when the process dies, hence the second look at its state above.
    if (!FReady)
        FProblem = QStringLiteral("orca did not say that it is on; see ") + FLog;
}

TScreenReader::~TScreenReader()
{
    EndProcess(FProcess);
}

const QStringList &TScreenReader::AllSaid() const
{
    QFile log(FLog);
    // A log that does not exist yet is no error; the utterances gathered so far are returned.
    if (!log.open(QIODevice::ReadOnly) || !log.seek(FReadUpTo))
        return FSaid;
    const QByteArray added = log.readAll();
    // For "ab\ncd" the last newline is at 2, so end is 3 and "cd" is read again once its line is
    // complete. Without a newline, -1 + 1 gives 0 and nothing is consumed.
    const qsizetype end = added.lastIndexOf('\n') + 1; // whole lines only
    FReadUpTo += end;
    // The closing quote must be followed by the line end or a brace, so an apostrophe inside the
    // speech does not cut it short: 'It's on'{...} gives It's on.
    static const QRegularExpression speech(QStringLiteral("SPEECH OUTPUT: '(.*?)'(?:\\{.*)?$"));
    for (const QByteArray &line : added.left(end).split('\n')) {
        if (!line.contains("SPEECH OUTPUT"))
            continue;
        const auto match = speech.match(QString::fromUtf8(line));
        if (match.hasMatch())
            FSaid << match.captured(1);
    }
    return FSaid;
}

void TScreenReader::Mark()
{
    // Counting after a fresh read puts everything already in the log before the mark.
    FMark = AllSaid().size();
}

QStringList TScreenReader::Said() const
{
    return AllSaid().mid(FMark);
}

bool TScreenReader::WaitToSay(const QString &text, int timeoutMs) const
{
    return WaitUntil(
        [&] {
            const QStringList said = Said();
            // The text must lie within a single utterance, and case matters.
            return std::any_of(said.begin(), said.end(),
                               [&](const QString &line) { return line.contains(text); });
        },
        timeoutMs);
}
