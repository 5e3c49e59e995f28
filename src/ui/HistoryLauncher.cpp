/*
 * Keeps at most one live history window per launcher. FWindow is a QPointer, which turns null by
 * itself once the window is destroyed, so a later Show builds a fresh one on the same journal
 * path.
 */
#include "ui/HistoryLauncher.h"

#include "config/AppConfig.h"
#include "journal/JournalLocation.h"
#include "ui/HistoryWindow.h"

#include <QWidget>

THistoryLauncher::THistoryLauncher(QString journalFile, QWidget *owner)
    : QObject(owner), FJournalFile(std::move(journalFile)), FOwner(owner)
{}

THistoryLauncher::THistoryLauncher(const TAppConfig &config, QWidget *owner)
    : THistoryLauncher(JournalFileOf(config), owner)
{}

QString THistoryLauncher::JournalFileOf(const TAppConfig &config)
{
    return JournalFileLocation(JournalDataHome(), config.UsingLocalConfigDir(),
                               config.EffectiveConfigDir(), config.CanWriteConfig());
}

void THistoryLauncher::Show()
{
    if (!FWindow) {
        FWindow = new THistoryWindow(FJournalFile, {}, FOwner);
        // Closing destroys the window instead of hiding it, and that is what empties FWindow.
        FWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    FWindow->show();
    FWindow->raise();
    FWindow->activateWindow();
}
