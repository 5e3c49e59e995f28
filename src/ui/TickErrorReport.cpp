/*
 * Shows each distinct message text once until Reset; the caption plays no part in the comparison.
 */
#include "ui/TickErrorReport.h"

#include "ui/ErrorBox.h"

#include <QWidget>

TTickErrorReport::TTickErrorReport(QWidget *window) : QObject(window), FWindow(window)
{
    setObjectName(QStringLiteral("TickErrorReport"));
}

void TTickErrorReport::Report(const QString &caption, const QString &message)
{
    if (FReported.contains(message))
        return;
    FReported.insert(message);
    // A hidden window is not passed on to the box.
    TErrorBox::ShowNonModal(FWindow->isVisible() ? FWindow : nullptr, caption, message);
}
