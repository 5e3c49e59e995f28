#pragma once

#include <QColor>
#include <QFrame>
#include <QPointer>
#include <QString>

class QFontMetrics;
class QTimer;

// A framed text pane that shows one line of text centred on its fill colour.
// Told to blink, it shows the text in its normal colour for 1000 ms, then in
// its blink colour for 400 ms, and so on; switching blinking off returns it
// to the normal colour at once. It repaints only when what it shows changes,
// a new text only where it differs from the old, and blinks only while it
// can be seen (not hidden, not minimised).
class TReadoutPane : public QFrame
{
    Q_OBJECT

public:
    static constexpr int BlinkNormalMs = 1000;
    static constexpr int BlinkDimMs = 400;

    explicit TReadoutPane(QWidget *parent = nullptr);

    QString Text() const { return FText; }
    void SetText(const QString &text);

    // Colour of the text while not in the blink phase.
    QColor TextColor() const { return FTextColor; }
    void SetTextColor(const QColor &color);

    // Second colour of a blinking pane.
    QColor BlinkColor() const { return FBlinkColor; }
    void SetBlinkColor(const QColor &color);

    QColor FillColor() const { return FFillColor; }
    void SetFillColor(const QColor &color);

    bool Blinking() const { return FBlinking; }
    void SetBlinking(bool blinking);

    // The colour the text has at this moment (normal or blink colour).
    QColor ShownTextColor() const;
    // True while a blinking pane is in its blink-colour phase.
    bool InBlinkPhase() const { return FBlinking && FInBlinkPhase; }
    // Whether the blink timer runs, which wakes the program.
    bool BlinkTimerActive() const;

    QSize sizeHint() const override;

signals:
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BlinkTimerFired();
    bool CanBeSeen() const;
    QRect TextArea() const;
    bool CanRepaintTextAlone(const QFontMetrics &metrics, const QString &text) const;
    QRect ChangedTextRect(const QFontMetrics &metrics, const QString &before, int beforeWidth,
                          const QString &after, int afterWidth) const;
    void UpdateBlinkTimer();

    QString FText;
    int FTextWidth = -1; // as laid out in the font; -1 when not known
    QColor FTextColor;
    QColor FBlinkColor;
    QColor FFillColor;
    bool FBlinking = false;
    bool FInBlinkPhase = false;
    QTimer *FBlinkTimer;
    QPointer<QWidget> FWatchedWindow;
};
