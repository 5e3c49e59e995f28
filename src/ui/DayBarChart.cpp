#include "ui/DayBarChart.h"

#include <QHash>
#include <QLocale>
#include <QPainter>

namespace {
constexpr int MaxDays = 366; // a longer range shows its last year
constexpr int Margin = 4;
} // namespace

TDayBarChart::TDayBarChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(80 + 2 * fontMetrics().height());
}

QSize TDayBarChart::sizeHint() const
{
    return {320, 120 + 2 * fontMetrics().height()};
}

void TDayBarChart::SetDays(const QList<TDay> &days, QDate first, QDate last)
{
    QHash<QDate, qint64> seconds;
    for (const TDay &day : days)
        seconds[day.Day] += day.Seconds;
    FDays.clear();
    if (first.isValid() && last.isValid() && first <= last) {
        if (first.daysTo(last) >= MaxDays)
            first = last.addDays(-(MaxDays - 1));
        for (QDate day = first; day <= last; day = day.addDays(1))
            FDays.append({day, seconds.value(day)});
    }
    update();
}

// The tallest day as hours and minutes ("2:05"), the scale of the bars.
QString TDayBarChart::ScaleText(qint64 seconds)
{
    const qint64 minutes = (seconds + 59) / 60;
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

void TDayBarChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    const QFontMetrics metrics = fontMetrics();
    // A line of text above the bars for the scale, one below for the days.
    const QRect area =
        rect().adjusted(Margin, Margin + metrics.height(), -Margin, -Margin - metrics.height() - 2);
    const QColor lines = palette().mid().color();
    const QColor text = palette().text().color();
    painter.setPen(lines);
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    if (FDays.isEmpty() || area.width() <= 0 || area.height() <= 0)
        return;
    // Each day a slot; the latest days when the slots would be under 2 px.
    const int shown = int(qMin<qsizetype>(FDays.size(), qMax(1, area.width() / 2)));
    const double slot = double(area.width()) / shown;
    const qsizetype firstShown = FDays.size() - shown;

    // The first and the last day shown under their ends, the one between
    // them in the middle when there is room.
    const QLocale locale;
    const QRect labels(area.left(), area.bottom() + 2, area.width(), metrics.height());
    painter.setPen(text);
    const QString firstDay = locale.toString(FDays.at(firstShown).Day, QLocale::ShortFormat);
    const QString lastDay = locale.toString(FDays.constLast().Day, QLocale::ShortFormat);
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignVCenter, firstDay);
    if (shown > 1)
        painter.drawText(labels, Qt::AlignRight | Qt::AlignVCenter, lastDay);
    const int labelWidth =
        qMax(metrics.horizontalAdvance(firstDay), metrics.horizontalAdvance(lastDay));
    if (shown > 2 && labels.width() > 4 * labelWidth) {
        const int middle = shown / 2;
        const QString middleDay =
            locale.toString(FDays.at(firstShown + middle).Day, QLocale::ShortFormat);
        const int centre = area.left() + int((middle + 0.4) * slot);
        painter.drawText(QRect(centre - labelWidth, labels.top(), 2 * labelWidth, labels.height()),
                         Qt::AlignCenter, middleDay);
    }

    qint64 tallest = 0;
    for (qsizetype i = firstShown; i < FDays.size(); ++i)
        tallest = qMax(tallest, FDays.at(i).Seconds);
    if (tallest == 0)
        return;
    // The scale: a dotted line at the tallest bar, its length above it.
    painter.setPen(QPen(lines, 1, Qt::DotLine));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.setPen(text);
    painter.drawText(QRect(area.left(), Margin, area.width(), metrics.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, ScaleText(tallest));

    const QColor bar = palette().highlight().color();
    for (int i = 0; i < shown; ++i) {
        const TDay &day = FDays.at(firstShown + i);
        const int height = int(double(day.Seconds) / double(tallest) * area.height());
        if (height <= 0)
            continue;
        const int left = area.left() + int(i * slot);
        const int width = qMax(1, int(slot * 0.8));
        painter.fillRect(QRect(left, area.bottom() - height + 1, width, height), bar);
    }
}
