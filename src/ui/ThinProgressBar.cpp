/*
 * Turns two counters into a filled width in pixels, remembers the width and track last shown, and
 * asks for a repaint only when either differs.
 */
#include "ui/ThinProgressBar.h"

#include "ui/ThinProgressBarAccessible.h"

#include <QPainter>

TThinProgressBar::TThinProgressBar(QWidget *parent) : QWidget(parent)
{
    // Done before any bar exists, so the first one already gets its accessible interface.
    TThinProgressBarAccessible::Install();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TThinProgressBar::SetTotalParts(quint32 value)
{
    FTotalParts = value;
    Changed();
}

void TThinProgressBar::SetPartsComplete(quint32 value)
{
    FPartsComplete = value;
    Changed();
}

double TThinProgressBar::Fraction() const
{
    if (FTotalParts == 0)
        return 0.0;
    if (FPartsComplete >= FTotalParts)
        return 1.0;
    return static_cast<double>(FPartsComplete) / static_cast<double>(FTotalParts);
}

int TThinProgressBar::FilledWidth() const
{
    // Rounds to the nearest pixel: 1 of 3 parts at width 344 is 114.67, so 115.
    return static_cast<int>(Fraction() * width() + 0.5);
}

void TThinProgressBar::Changed()
{
    const int filled = FilledWidth();
    const bool track = FTotalParts > 0;
    if (filled == FShownWidth && track == FShownTrack)
        return;
    FShownWidth = filled;
    FShownTrack = track;
    update();
}

void TThinProgressBar::resizeEvent(QResizeEvent *event)
{
    // The resize brings its own repaint; only the remembered width, which paintEvent draws from,
    // must be refreshed.
    FShownWidth = FilledWidth();
    QWidget::resizeEvent(event);
}

void TThinProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (FShownTrack) // a count-down runs: the track shows what is still to come
        painter.fillRect(rect(), palette().color(QPalette::Midlight));
    if (FShownWidth > 0)
        painter.fillRect(QRect(0, 0, FShownWidth, height()), palette().color(QPalette::Highlight));
}
