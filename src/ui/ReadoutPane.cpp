#include "ui/ReadoutPane.h"

#include "ui/ReadoutPaneAccessible.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <utility>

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
    const QFontMetrics metrics(font());
    if (!CanRepaintTextAlone(metrics, FText) || !CanRepaintTextAlone(metrics, text)) {
        // Hidden (in the tray), or text whose glyphs do not follow its
        // characters: nothing to measure, the whole pane is drawn.
        FText = text;
        FTextWidth = -1;
        update();
        return;
    }
    // The width of the text as laid out (shaped), once per text.
    if (FTextWidth < 0)
        FTextWidth = metrics.horizontalAdvance(FText);
    const int width = metrics.horizontalAdvance(text);
    const QRect changed = ChangedTextRect(metrics, FText, FTextWidth, text, width);
    FText = text;
    FTextWidth = width;
    if (changed.isNull())
        update();
    else
        update(changed);
}

// Inside the frame with room to spare, so the frame's own inner lines are
// never painted over by a repaint of the text alone.
QRect TReadoutPane::TextArea() const
{
    return contentsRect().adjusted(2, 2, -2, -2);
}

// Only a pane on show, whose text area holds a line, and left-to-right text
// of simple characters, whose glyphs are where the advances of its leading
// characters say.
bool TReadoutPane::CanRepaintTextAlone(const QFontMetrics &metrics, const QString &text) const
{
    if (!isVisible() || layoutDirection() != Qt::LeftToRight ||
        TextArea().height() < metrics.height())
        return false;
    for (const QChar c : text)
        if (c.unicode() >= 0x0300) // combining marks, and every script that shapes
            return false;
    return true;
}

namespace {

// The advance of the first count characters, character by character (no
// shaping: kerning is left to the caller's slack).
int AdvanceOf(const QFontMetrics &metrics, const QString &text, qsizetype count)
{
    int advance = 0;
    for (qsizetype i = 0; i < count; ++i)
        advance += metrics.horizontalAdvance(text[i]);
    return advance;
}

} // namespace

// The part of the pane a new text changes: a new second changes the last
// digit or two, so only they are drawn again, not the whole pane with its
// frame (most of the window's work while it counts); for texts that
// CanRepaintTextAlone. A null rectangle when the whole pane is to be drawn.
QRect TReadoutPane::ChangedTextRect(const QFontMetrics &metrics, const QString &before,
                                    int beforeWidth, const QString &after, int afterWidth) const
{
    const QRect inner = TextArea();
    // Where the widths match, the text stays in place and only the
    // characters between the common start and end change; from the last
    // unchanged one on each side, which may be kerned against them.
    // Otherwise the text is centred anew and all of it moves.
    qsizetype fromStart = 0, fromEnd = 0;
    if (beforeWidth == afterWidth) {
        qsizetype prefix = 0;
        while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
            ++prefix;
        qsizetype suffix = 0;
        while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
               before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
            ++suffix;
        fromStart = std::max<qsizetype>(0, prefix - 1);
        fromEnd = std::max<qsizetype>(0, suffix - 1);
    }
    // A glyph may reach past its advance (bearings, kerning, rounding).
    const int slack = metrics.height() / 4 + 2;
    const auto spanOf = [&](const QString &text, int width) {
        const int start = inner.left() + (inner.width() - width) / 2;
        if (fromStart == 0 && fromEnd == 0)
            return std::pair{start - slack, start + width + slack};
        return std::pair{start + AdvanceOf(metrics, text, fromStart) - slack,
                         start + width - AdvanceOf(metrics, text.last(fromEnd), fromEnd) + slack};
    };
    const auto [beforeLeft, beforeRight] = spanOf(before, beforeWidth);
    const auto [afterLeft, afterRight] = spanOf(after, afterWidth);
    const int left = std::max(inner.left(), std::min(beforeLeft, afterLeft));
    const int right = std::min(inner.right(), std::max(beforeRight, afterRight));
    if (right < left)
        return {};
    return QRect(QPoint(left, inner.top()), QPoint(right, inner.bottom()));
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
    const QRect contents = contentsRect();
    {
        QPainter painter(this);
        painter.fillRect(event->rect() & contents, FFillColor);
        painter.setFont(font());
        painter.setPen(ShownTextColor());
        painter.drawText(contents, Qt::AlignCenter | Qt::TextSingleLine, FText);
    }
    // The frame on top of the fill, unless only the text changed.
    if (!TextArea().contains(event->rect()))
        QFrame::paintEvent(event);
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
    if (event->type() == QEvent::FontChange) {
        FTextWidth = -1;
        updateGeometry();
    }
    QFrame::changeEvent(event);
}
