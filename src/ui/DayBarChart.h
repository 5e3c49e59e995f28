#pragma once

#include <QDate>
#include <QList>
#include <QWidget>

// Bars of the time counted per day, drawn with QPainter: days without a
// count get no bar, the tallest bar fills the height and its length in
// hours and minutes is written above it; the first, the middle and the last
// day shown are written under the bars. Too many days for the width show
// the latest ones. The same figures are in the per-day totals
// beside it, which a screen reader reads.
class TDayBarChart : public QWidget
{
    Q_OBJECT

public:
    struct TDay
    {
        QDate Day;
        qint64 Seconds = 0;
    };

    explicit TDayBarChart(QWidget *parent = nullptr);

    // Every day from first to last, in order; days missing from days count 0.
    void SetDays(const QList<TDay> &days, QDate first, QDate last);
    const QList<TDay> &Days() const { return FDays; }

    QSize sizeHint() const override;

    // The scale's text for the tallest day: hours and minutes, rounded up.
    static QString ScaleText(qint64 seconds);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<TDay> FDays;
};
