/*
 * Lets the user edit one command per event and try it before saving. The constructor builds a row
 * for each event, with the event's number as grid row and as index into edCommands and btTry,
 * which accept and TryCommand rely on. TryCommand starts a run and keeps its number; the end comes
 * back through the TryFinished signal and is shown only if the number matches. The options change
 * only in accept, so Cancel leaves them as they were, even after tries.
 */
#include "ui/EventCommandsDialog.h"

#include "options/EventCommandOptions.h"
#include "platform/CommandRunner.h"
#include "ui/EventCommands.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

// A caption without its accelerator and colon, for screen readers.
QString PlainCaption(QString caption)
{
    // Removes an ampersand unless another follows, so a doubled one leaves a single ampersand:
    // "S&top:" becomes "Stop", and "A && B" becomes "A & B".
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

// Each caption needs a letter of its own behind the ampersand, or the shortcut no longer leads to
// a single field. The closing colon is cut off by PlainCaption where the caption is used inside a
// sentence.
QString TEventCommandsDialog::EventCaption(TTimerEvent event)
{
    switch (event) {
    case teStart:
        return tr("&Start:");
    case tePause:
        return tr("&Pause:");
    case teResume:
        return tr("&Resume:");
    case teAway:
        //: The count was suspended: nobody used keyboard or mouse for a while.
        return tr("&Away (no input):");
    case teBack:
        //: A suspended count goes on: the user is back at keyboard or mouse.
        return tr("&Back:");
    case teStop:
        return tr("S&top:");
    case teReachedZero:
        return tr("Reached &zero:");
    case teWarning:
        //: The alarm's warning shortly before a count-down ends.
        return tr("&Warning:");
    case teRoutineStep:
        return tr("Routine st&ep:");
    }
    return {};
}

TEventCommandsDialog::TEventCommandsDialog(TEventCommandOptions &options, TEventCommands &commands,
                                           QWidget *parent)
    : QDialog(parent), FOptions(options), FCommands(commands)
{
    setObjectName(QStringLiteral("EventCommandsDialog"));
    setWindowTitle(tr("Event Commands"));

    // tr replaces %n with the time limit, read once here, and picks the plural form by it.
    auto *intro = new QLabel(
        tr("Each command runs with /bin/sh in your home folder when its event happens. The "
           "variables VAZIVAZOR_EVENT, VAZIVAZOR_VALUE (seconds), VAZIVAZOR_NAME, "
           "VAZIVAZOR_DIRECTION and others tell it what happened. A command still running "
           "after %n s is ended.",
           nullptr, int(options.GetTimeoutSeconds())),
        this);
    intro->setObjectName(QStringLiteral("lbIntro"));
    intro->setWordWrap(true);

    auto *grid = new QGridLayout;
    for (const TTimerEvent event : AllTimerEvents) {
        const std::size_t at = std::size_t(event);
        const QString key = TimerEventKey(event);
        auto *edit = new QLineEdit(options.GetCommand(event), this);
        edit->setObjectName(QStringLiteral("edCommand") + key);
        // Also cuts a longer text that is already in the field.
        edit->setMaxLength(TEventCommandOptions::MaxCommandLength);
        edit->setClearButtonEnabled(true);
        auto *label = new QLabel(EventCaption(event), this);
        label->setObjectName(QStringLiteral("lbCommand") + key);
        // Makes the label's accelerator move the focus to this field.
        label->setBuddy(edit);
        edit->setAccessibleName(tr("Command at %1").arg(PlainCaption(EventCaption(event))));
        auto *tryIt = new QPushButton(tr("Try it"), this);
        tryIt->setObjectName(QStringLiteral("btTry") + key);
        // Push buttons in a QDialog are auto-default, so without this Enter in a field could run a
        // command instead of pressing OK.
        tryIt->setAutoDefault(false);
        tryIt->setAccessibleName(
            tr("Try the command at %1").arg(PlainCaption(EventCaption(event))));
        // Set by hand because textChanged reports only later edits. Spaces alone count as empty,
        // as in TryCommand.
        tryIt->setEnabled(!edit->text().trimmed().isEmpty());
        connect(edit, &QLineEdit::textChanged, tryIt,
                [tryIt](const QString &text) { tryIt->setEnabled(!text.trimmed().isEmpty()); });
        // The event is captured by value, since the loop variable is gone when the button is
        // clicked.
        connect(tryIt, &QPushButton::clicked, this, [this, event] { TryCommand(event); });
        const int row = int(at);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(tryIt, row, 2);
        edCommands.at(at) = edit;
        btTry.at(at) = tryIt;
    }
    grid->setColumnStretch(1, 1);

    lbTryResult = new QLabel(this);
    lbTryResult->setObjectName(QStringLiteral("lbTryResult"));
    lbTryResult->setWordWrap(true);
    lbTryResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The text can hold an error message; left to detect the format, the label might take it for
    // markup.
    lbTryResult->setTextFormat(Qt::PlainText);
    edTryOutput = new QPlainTextEdit(this);
    edTryOutput->setObjectName(QStringLiteral("edTryOutput"));
    edTryOutput->setReadOnly(true);
    edTryOutput->setAccessibleName(tr("Output of the command"));
    // Keeps the last 200 lines; older ones are dropped from the top.
    edTryOutput->setMaximumBlockCount(200);
    edTryOutput->hide();
    connect(&FCommands, &TEventCommands::TryFinished, this, &TEventCommandsDialog::TryFinished);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(lbTryResult);
    layout->addWidget(edTryOutput, 1);
    layout->addWidget(buttons);
    resize(640, sizeHint().height());
}

void TEventCommandsDialog::accept()
{
    // Each field is written, an empty one too, which is how a command is removed.
    for (const TTimerEvent event : AllTimerEvents)
        FOptions.SetCommand(event, edCommands.at(std::size_t(event))->text());
    QDialog::accept();
}

void TEventCommandsDialog::TryCommand(TTimerEvent event)
{
    const QString command = edCommands.at(std::size_t(event))->text().trimmed();
    if (command.isEmpty())
        return;
    // Remembered because the signal carries only the run, while the result line names the event.
    FTryEvent = event;
    // The output of the last try goes at once, so it cannot be taken for that of the new command.
    edTryOutput->clear();
    edTryOutput->hide();
    lbTryResult->setText(tr("Running the command at %1...").arg(PlainCaption(EventCaption(event))));
    // A second try replaces the number, so the end of a first one still running is no longer
    // shown.
    FTryRun = FCommands.Try(event, command);
}

void TEventCommandsDialog::TryFinished(quint64 run, const TCommandResult &result)
{
    if (run != FTryRun)
        return; // an earlier try, shown over already
    // For example "Stop: the command ended with exit status 3."
    lbTryResult->setText(PlainCaption(EventCaption(FTryEvent)) + QStringLiteral(": ") +
                         Outcome(result));
    const QString output = QString::fromLocal8Bit(result.Output).trimmed();
    edTryOutput->setPlainText(output);
    // A command that wrote nothing but white space leaves the box hidden.
    edTryOutput->setVisible(!output.isEmpty());
}

QString TEventCommandsDialog::Outcome(const TCommandResult &result) const
{
    switch (result.Outcome) {
    case TCommandResult::coExited:
        return tr("the command ended with exit status %1.").arg(result.ExitCode);
    case TCommandResult::coSignalled:
        return tr("the command was ended by signal %1.").arg(result.Signal);
    case TCommandResult::coTimedOut:
        return tr("the command was still running after %n s and was ended.", nullptr,
                  int(FOptions.GetTimeoutSeconds()));
    // Leaves the switch for the last return, which also serves a value outside the cases.
    case TCommandResult::coFailedToStart:
        break;
    }
    return tr("the command could not be started (%1).").arg(result.Error);
}

QAction *TEventCommandsDialog::CreateOptionsAction(TEventCommandOptions &options,
                                                   TEventCommands &commands, QWidget *parent)
{
    auto *action = new QAction(tr("Event &Commands..."), parent);
    action->setObjectName(QStringLiteral("aOptEventCommands"));
    // With parent as context the connection ends with it. The options and commands are held by
    // reference, so both must live as long as the action can be triggered. A new dialog each time
    // starts from the current options.
    connect(action, &QAction::triggered, parent, [&options, &commands, parent] {
        TEventCommandsDialog dialog(options, commands, parent);
        dialog.exec();
    });
    return action;
}
