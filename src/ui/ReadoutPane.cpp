#include "ui/ReadoutPane.h"

#include "ui/ReadoutPaneAccessible.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TReadoutPane::TReadoutPane(QWidget *parent)
    : QFrame(parent), FTextColor(palette().color(QPalette::Text)),
      FBlinkColor(palette().color(QPalette::Mid)), FFillColor(palette().color(QPalette::Base)),
      FBlinkTimer(new QTimer(this))
{
    TReadoutPaneAccessible::Install();
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    FBlinkTimer->setSingleShot(true);
    FBlinkTimer->setTimerType(Qt::PreciseTimer);
    connect(FBlinkTimer, &QTimer::timeout, this, &TReadoutPane::BlinkTimerFired);
}

void TReadoutPane::SetText(const QString &text)
{
    if (text == FText)
        return;
    FText = text;
    update();
}

void TReadoutPane::SetTextColor(const QColor &color)
{
    if (color == FTextColor)
        return;
    FTextColor = color;
    update();
}

void TReadoutPane::SetBlinkColor(const QColor &color)
{
    if (color == FBlinkColor)
        return;
    FBlinkColor = color;
    if (InBlinkPhase())
        update();
}

void TReadoutPane::SetFillColor(const QColor &color)
{
    if (color == FFillColor)
        return;
    FFillColor = color;
    update();
}

void TReadoutPane::SetBlinking(bool blinking)
{
    if (blinking == FBlinking)
        return;
    FBlinking = blinking;
    FInBlinkPhase = false;
    FBlinkTimer->stop();
    UpdateBlinkTimer();
    update();
}

bool TReadoutPane::BlinkTimerActive() const
{
    return FBlinkTimer->isActive();
}

bool TReadoutPane::CanBeSeen() const
{
    return isVisible() && !window()->isMinimized();
}

void TReadoutPane::UpdateBlinkTimer()
{
    // Blinking wakes the program twice a second: only for a pane that can
    // be seen. Shown again, it starts over in its normal colour.
    if (FBlinking && CanBeSeen()) {
        if (!FBlinkTimer->isActive())
            FBlinkTimer->start(FInBlinkPhase ? BlinkDimMs : BlinkNormalMs);
    } else if (FBlinkTimer->isActive()) {
        FBlinkTimer->stop();
        FInBlinkPhase = false;
    }
}

void TReadoutPane::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    // Minimising leaves the pane "visible": the window's state says it.
    if (FWatchedWindow != window()) {
        if (FWatchedWindow)
            FWatchedWindow->removeEventFilter(this);
        FWatchedWindow = window();
        FWatchedWindow->installEventFilter(this);
    }
    UpdateBlinkTimer();
}

void TReadoutPane::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    UpdateBlinkTimer();
}

bool TReadoutPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWatchedWindow && event->type() == QEvent::WindowStateChange)
        UpdateBlinkTimer();
    return QFrame::eventFilter(watched, event);
}

QColor TReadoutPane::ShownTextColor() const
{
    return InBlinkPhase() ? FBlinkColor : FTextColor;
}

void TReadoutPane::BlinkTimerFired()
{
    if (!FBlinking)
        return;
    FInBlinkPhase = !FInBlinkPhase;
    FBlinkTimer->start(FInBlinkPhase ? BlinkDimMs : BlinkNormalMs);
    if (FBlinkColor != FTextColor)
        update();
}

QSize TReadoutPane::sizeHint() const
{
    const QFontMetrics metrics(font());
    const int frame = 2 * frameWidth();
    return {metrics.horizontalAdvance(FText) + frame + 8, metrics.height() + frame + 4};
}

void TReadoutPane::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        painter.fillRect(contentsRect(), FFillColor);
        painter.setFont(font());
        painter.setPen(ShownTextColor());
        painter.drawText(contentsRect(), Qt::AlignCenter | Qt::TextSingleLine, FText);
    }
    QFrame::paintEvent(event); // the frame on top of the fill
}

void TReadoutPane::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        emit DoubleClicked();
        return;
    }
    QFrame::mouseDoubleClickEvent(event);
}

void TReadoutPane::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QFrame::changeEvent(event);
}
