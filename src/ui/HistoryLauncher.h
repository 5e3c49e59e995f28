#pragma once

#include "ui/HistoryWindow.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;
class TAppConfig;

// Opens the history window on the journal file, or brings the open one to
// the front. The window, with its connection to the journal, exists only
// while it is open.
class THistoryLauncher : public QObject
{
    Q_OBJECT

public:
    // The journal where the configuration says the program keeps it.
    THistoryLauncher(const TAppConfig &config, QWidget *owner);
    // journalFile: where the journal lives; empty when none is kept.
    THistoryLauncher(QString journalFile, QWidget *owner);

    void Show();
    static QString JournalFileOf(const TAppConfig &config);
    THistoryWindow *Window() const { return FWindow; }

private:
    QString FJournalFile;
    QWidget *FOwner;
    QPointer<THistoryWindow> FWindow;
};
