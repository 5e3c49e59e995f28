/*
 * Shows a label and a caption joined in one text, rebuilt whenever either changes, and passes
 * context menu requests on as a signal.
 */
#include "ui/StatusPane.h"

#include <QContextMenuEvent>
#include <QMetaMethod>

TStatusPane::TStatusPane(const QString &label, QWidget *parent) : QLabel(parent), FLabel(label)
{
    setTextFormat(Qt::PlainText);
    setContentsMargins(4, 0, 4, 0);
    UpdateText();
}

void TStatusPane::SetLabel(const QString &label)
{
    FLabel = label;
    UpdateText();
}

void TStatusPane::SetCaption(const QString &caption)
{
    FCaption = caption;
    UpdateText();
}

void TStatusPane::UpdateText()
{
    // A label without trailing space ("Mode:") gets one before the caption.
    const bool needsGap = !FLabel.isEmpty() && !FLabel.back().isSpace() && !FCaption.isEmpty();
    // "Mode:" and "Up" give "Mode: Up"; with an empty caption the label stays without a trailing
    // blank.
    setText(needsGap ? QString(FLabel + QLatin1Char(' ') + FCaption) : QString(FLabel + FCaption));
}

void TStatusPane::contextMenuEvent(QContextMenuEvent *event)
{
    // With no receiver connected, QLabel's own handling stays in effect.
    if (!isSignalConnected(QMetaMethod::fromSignal(&TStatusPane::ContextMenuRequested))) {
        QLabel::contextMenuEvent(event);
        return;
    }
    event->accept();
    emit ContextMenuRequested(event->globalPos());
}
