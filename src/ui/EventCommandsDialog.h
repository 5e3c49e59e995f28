#pragma once

#include "options/TimerEvent.h"

#include <QDialog>
#include <array>

class TEventCommandOptions;
class TEventCommands;
struct TCommandResult;
class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The commands run at the events of a count: one command line per event,
// each with a "Try it" button that runs what the field holds with sample
// values and shows how it ended (and what it wrote). OK writes the fields
// into the options.
class TEventCommandsDialog : public QDialog
{
    Q_OBJECT

public:
    TEventCommandsDialog(TEventCommandOptions &options, TEventCommands &commands,
                         QWidget *parent = nullptr);

    void accept() override;

    // The options menu's item that opens the dialog, owned by parent.
    static QAction *CreateOptionsAction(TEventCommandOptions &options, TEventCommands &commands,
                                        QWidget *parent);

    // The event's caption in the dialog, with its accelerator.
    static QString EventCaption(TTimerEvent event);

private:
    void TryCommand(TTimerEvent event);
    void TryFinished(quint64 run, const TCommandResult &result);
    QString Outcome(const TCommandResult &result) const;

    TEventCommandOptions &FOptions;
    TEventCommands &FCommands;
    std::array<QLineEdit *, TimerEventCount> edCommands{};
    std::array<QPushButton *, TimerEventCount> btTry{};
    QLabel *lbTryResult = nullptr;
    QPlainTextEdit *edTryOutput = nullptr;
    quint64 FTryRun = 0; // the run whose end the dialog shows
    TTimerEvent FTryEvent = teStart;
};
