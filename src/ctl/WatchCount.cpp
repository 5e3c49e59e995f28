/*
 * Works out a count for any wall-clock moment from the properties last told, and turns it into a
 * line of output. Take stores what arrives, ValueAt carries Value forward from ValueTime by Rate
 * for each whole second, and NextChangeAfter and FractionAt build on that. Nothing here reads the
 * clock: the caller passes nowMs, so all parts of one line belong to the same moment.
 */
#include "WatchCount.h"

#include "core/StopWatchTypes.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <type_traits>

namespace {

constexpr qint64 SecondMs = 1000;

// Whole seconds from `from` to `to`, rounded down (also for negative spans).
qint64 SecondsBetween(qint64 from, qint64 to)
{
    const qint64 span = to - from;
    // Division in C++ cuts toward zero, so negative spans are rounded by hand: -1500 ms gives
    // -(2499 / 1000), which is -2 and not -1.
    return span >= 0 ? span / SecondMs : -((-span + SecondMs - 1) / SecondMs);
}

// "4:56", "1:02:03", "2.01:02:03": the value without the zero fields in
// front, for narrow bars.
QString ShortText(quint32 seconds)
{
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds: "1.02:03:04". Only the
    // leading field goes without padding.
    const quint32 days = seconds / 86400;
    const quint32 hours = seconds / 3600 % 24;
    const quint32 minutes = seconds / 60 % 60;
    const quint32 secs = seconds % 60;
    const auto two = [](quint32 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (days > 0)
        return QStringLiteral("%1.%2:%3:%4").arg(days).arg(two(hours), two(minutes), two(secs));
    if (hours > 0)
        return QStringLiteral("%1:%2:%3").arg(hours).arg(two(minutes), two(secs));
    return QStringLiteral("%1:%2").arg(minutes).arg(two(secs));
}

// The same context and source text as the message in main.cpp, so one translation serves both as
// long as the words stay equal.
QString NoInstanceText()
{
    return QCoreApplication::translate("vazivazorctl", "no VaziVazor instance is running");
}

} // namespace

// A change signal carries only what changed, so fields missing from the map keep their last value.
void TWatchCount::Take(const QVariantMap &properties)
{
    const auto take = [&properties](const char *name, auto &field) {
        const auto found = properties.constFind(QLatin1String(name));
        if (found != properties.constEnd())
            field = found->value<std::remove_reference_t<decltype(field)>>();
    };
    take("State", State);
    take("Value", Value);
    take("ValueTime", ValueTime);
    take("Rate", Rate);
    take("Name", Name);
    take("Direction", Direction);
    take("Fraction", Fraction);
    take("TitleID", TitleId);
    // A program that does not tell the time of its value announces each
    // second itself: the value then holds until the next signal.
    if (properties.contains(QStringLiteral("Value")) &&
        !properties.contains(QStringLiteral("ValueTime")))
        Rate = 0;
}

quint32 TWatchCount::ValueAt(qint64 nowMs) const
{
    // Before ValueTime, as after the clock was set back, the value holds instead of running the
    // wrong way.
    if (Rate == 0 || nowMs < ValueTime)
        return Value;
    // Value 300 at 10000 with Rate -1 gives 298 at 12500. The sum is signed 64-bit, so a
    // count-down past its end goes below zero and is clamped to 0 rather than wrapping round.
    const qint64 value = qint64(Value) + Rate * SecondsBetween(ValueTime, nowMs);
    return quint32(qBound(qint64(0), value, qint64(MaxStopWatchSeconds)));
}

qint64 TWatchCount::NextChangeAfter(qint64 nowMs) const
{
    if (Rate == 0)
        return 0;
    if (Rate < 0 && ValueAt(nowMs) == 0)
        return 0; // the program tells the end of the count
    if (nowMs < ValueTime)
        return ValueTime + SecondMs;
    // Strictly later than nowMs: with ValueTime 10000, both 12000 and 12500 give 13000.
    return ValueTime + (SecondsBetween(ValueTime, nowMs) + 1) * SecondMs;
}

// Fraction belongs to Value, so it shrinks in proportion: 0.5 told at 300 is about 0.497 at 298. A
// Value of 0 is returned early because it would be the divisor.
double TWatchCount::FractionAt(qint64 nowMs) const
{
    if (Fraction < 0 || Value == 0)
        return Fraction;
    return Fraction * double(ValueAt(nowMs)) / double(Value);
}

// Has to name the same fields as the list in WatchOutputLine; nothing ties the two together.
QString WatchTemplateFields()
{
    return QStringLiteral("{value} {short} {seconds} {state} {name} {id} {direction} {left} "
                          "{percentage}");
}

QString WatchOutputLine(TWatchFormat format, const QString &templateText,
                        const TWatchCount *count, qint64 nowMs)
{
    const quint32 value = count ? count->ValueAt(nowMs) : 0;
    const QString state = count ? count->State : QStringLiteral("gone");
    const QString valueText = count ? SecondsToText(value) : QString();
    const double fraction = count ? count->FractionAt(nowMs) : -1;
    // The part gone by, not the part left: a fraction of 0.25 gives 75. -1 marks a count without a
    // fraction, for which Json omits the key and a template gets empty text.
    const int percentage = fraction < 0 ? -1 : int(std::lround((1.0 - fraction) * 100.0));

    switch (format) {
    case TWatchFormat::Plain:
        return count ? state + u' ' + valueText : state;
    case TWatchFormat::Json: {
        QJsonObject object;
        object.insert(QStringLiteral("text"), valueText);
        QString tooltip = NoInstanceText();
        if (count) {
            const QString who = count->Name.isEmpty() ? count->TitleId : count->Name;
            // This form of arg() fills all places in one pass, so a name that contains "%2" is not
            // filled in itself.
            tooltip = QStringLiteral("%1: %2 %3").arg(who, state, valueText);
        }
        object.insert(QStringLiteral("tooltip"), tooltip);
        object.insert(QStringLiteral("class"), state);
        object.insert(QStringLiteral("alt"), count && count->Direction == QLatin1String("down")
                                                 ? state + QStringLiteral("-down")
                                                 : state);
        if (percentage >= 0)
            object.insert(QStringLiteral("percentage"), percentage);
        // Compact writes no line breaks, which keeps each object on one line.
        return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    }
    case TWatchFormat::Template: {
        QString line = templateText;
        // {left} is filled only for a count-down under way; counting up or idle leaves it empty,
        // while {value} is filled in either case.
        const bool down = count && count->Direction == QLatin1String("down") && state != u"idle";
        const QList<QPair<const char *, QString>> fields{
            {"{value}", valueText},
            {"{short}", count ? ShortText(value) : QString()},
            {"{seconds}", count ? QString::number(value) : QString()},
            {"{state}", state},
            {"{name}", count ? count->Name : QString()},
            {"{id}", count ? count->TitleId : QString()},
            {"{direction}", count ? count->Direction : QString()},
            {"{left}", down ? valueText : QString()},
            {"{percentage}", percentage >= 0 ? QString::number(percentage) : QString()},
        };
        for (const auto &[field, text] : fields)
            line.replace(QLatin1String(field), text);
        return line;
    }
    }
    return {};
}
