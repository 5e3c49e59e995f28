#pragma once

#include "support/WaitUntil.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Writes a small file of the test's (executable when asked); false on failure.
bool WriteText(const QString &path, const QByteArray &text, bool executable = false);
// A file's text; empty when it cannot be read.
QString ReadText(const QString &path);

// The real dunst on the test's display and bus, with a configuration of
// the test's: its context menu picks the entry named in a file, and every
// notification it shows is logged with its urgency.
class TDunst
{
public:
    static const QString Service; // org.freedesktop.Notifications

    // folder: where its configuration, scripts and log go.
    explicit TDunst(const QString &folder);
    ~TDunst();

    bool Ready() const { return FReady; }

    // How many notifications are on screen; -1 when dunstctl cannot tell.
    static int Displayed();
    static QString History();
    // Opens the context menu, whose script picks the entry with that text.
    bool Choose(const QString &entry);
    // "URGENCY summary" of every notification shown so far.
    QStringList Shown() const;

    template <typename Check> static bool WaitFor(Check check, int timeoutMs = 20000)
    {
        return WaitUntil(check, timeoutMs);
    }

private:
    // A daemon that an earlier test's notification started on this private
    // bus (dunst is bus-activated) holds the name: it goes first.
    static void EndLeftover();

    QString FChoiceFile;
    QString FLogFile;
    QProcess FProcess;
    bool FReady = false;
};
