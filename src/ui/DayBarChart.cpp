#include "ui/DayBarChart.h"

#include <QHash>
#include <QPainter>

namespace {
constexpr int MaxDays = 366; // a longer range shows its last year
constexpr int Margin = 4;
} // namespace

TDayBarChart::TDayBarChart(QWidget *parent) : QWidget(parent)
{
    setMinimumHeight(80);
}

QSize TDayBarChart::sizeHint() const
{
    return {320, 120};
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

void TDayBarChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(Margin, Margin, -Margin, -Margin);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().mid().color());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    if (FDays.isEmpty() || area.width() <= 0)
        return;
    qint64 tallest = 0;
    for (const TDay &day : FDays)
        tallest = qMax(tallest, day.Seconds);
    if (tallest == 0)
        return;
    // Each day a slot; the latest days when the slots would be under 2 px.
    const int shown = int(qMin<qsizetype>(FDays.size(), qMax(1, area.width() / 2)));
    const double slot = double(area.width()) / shown;
    const QColor bar = palette().highlight().color();
    for (int i = 0; i < shown; ++i) {
        const TDay &day = FDays.at(FDays.size() - shown + i);
        const int height = int(double(day.Seconds) / double(tallest) * area.height());
        if (height <= 0)
            continue;
        const int left = area.left() + int(i * slot);
        const int width = qMax(1, int(slot * 0.8));
        painter.fillRect(QRect(left, area.bottom() - height + 1, width, height), bar);
    }
}
