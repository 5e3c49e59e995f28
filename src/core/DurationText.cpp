#include "core/DurationText.h"

#include "core/DateTime.h"
#include "core/Exceptions.h"

#include <QCoreApplication>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <algorithm>

namespace {

constexpr quint32 SecondsPerMinute = 60;
constexpr quint32 SecondsPerHour = 3600;
constexpr quint32 SecondsPerDay = 86400;
// Fraction digits beyond this many do not change a whole-second result.
constexpr int MaxFractionDigits = 9;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\u00A0';
}

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

char16_t LowerAscii(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
}

bool EqualsAsciiWord(QStringView text, const char *word)
{
    qsizetype i = 0;
    for (; word[i] != '\0'; ++i) {
        if (i >= text.size() || LowerAscii(text[i]) != static_cast<char16_t>(word[i]))
            return false;
    }
    return i == text.size();
}

QStringView Trimmed(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

// A left-to-right reader over the text; every reader method leaves the
// position after what it took.
class TCursor
{
public:
    explicit TCursor(QStringView text) : FText(text) {}

    bool AtEnd() const { return FPos >= FText.size(); }
    QChar Peek() const { return AtEnd() ? QChar() : FText[FPos]; }
    qsizetype Position() const { return FPos; }

    bool Take(QChar c)
    {
        if (AtEnd() || FText[FPos] != c)
            return false;
        ++FPos;
        return true;
    }

    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(FText[FPos]))
            ++FPos;
    }

    // Decimal digits into value; answers the number of digits (0: none).
    // A value that would pass limit stops growing and sets overflow.
    int Digits(quint64 &value, bool &overflow, quint64 limit = MaxDurationSeconds)
    {
        value = 0;
        int count = 0;
        while (!AtEnd() && IsDigit(FText[FPos])) {
            value = value * 10 + static_cast<quint64>(FText[FPos].unicode() - u'0');
            if (value > limit) {
                overflow = true;
                value = limit + 1;
            }
            ++FPos;
            ++count;
        }
        return count;
    }

    // A word: letters of any language (unit words are translated).
    QStringView Letters()
    {
        const qsizetype begin = FPos;
        while (!AtEnd() && FText[FPos].isLetter())
            ++FPos;
        return FText.mid(begin, FPos - begin);
    }

private:
    QStringView FText;
    qsizetype FPos = 0;
};

bool Fail(TDurationError reason, TDurationError *error)
{
    if (error)
        *error = reason;
    return false;
}

bool Succeed(quint64 total, quint32 &seconds, TDurationError *error)
{
    if (total > MaxDurationSeconds)
        return Fail(TDurationError::deTooLong, error);
    seconds = static_cast<quint32>(total);
    if (error)
        *error = TDurationError::deNone;
    return true;
}

// A field after a colon: exactly two digits, at most maximum.
bool TwoDigitField(TCursor &cursor, quint32 maximum, quint64 &value, TDurationError &reason)
{
    bool overflow = false;
    if (cursor.Digits(value, overflow) != 2) {
        reason = TDurationError::deMalformed;
        return false;
    }
    if (value > maximum) {
        reason = TDurationError::deFieldRange;
        return false;
    }
    return true;
}

// m:ss, h:mm:ss, d.hh:mm:ss
bool ParseColonForm(QStringView text, quint32 &seconds, TDurationError *error)
{
    TCursor cursor(text);
    bool overflow = false;
    quint64 first = 0;
    if (cursor.Digits(first, overflow) == 0)
        return Fail(TDurationError::deMalformed, error);

    TDurationError reason = TDurationError::deNone;
    quint64 total = 0;
    if (cursor.Take(u'.')) {
        // d.hh:mm:ss: the hours are a field of the day.
        quint64 hours = 0;
        quint64 minutes = 0;
        quint64 secs = 0;
        const int hourDigits = cursor.Digits(hours, overflow);
        if (hourDigits < 1 || hourDigits > 2 || !cursor.Take(u':') ||
            !TwoDigitField(cursor, 59, minutes, reason) || !cursor.Take(u':') ||
            !TwoDigitField(cursor, 59, secs, reason) || !cursor.AtEnd())
            return Fail(reason == TDurationError::deNone ? TDurationError::deMalformed : reason,
                        error);
        if (hours > 23)
            return Fail(TDurationError::deFieldRange, error);
        total = first * SecondsPerDay + hours * SecondsPerHour + minutes * SecondsPerMinute + secs;
    } else {
        quint64 second = 0;
        if (!cursor.Take(u':') || !TwoDigitField(cursor, 59, second, reason))
            return Fail(reason == TDurationError::deNone ? TDurationError::deMalformed : reason,
                        error);
        if (cursor.AtEnd()) {
            total = first * SecondsPerMinute + second; // m:ss
        } else {
            quint64 third = 0;
            if (!cursor.Take(u':') || !TwoDigitField(cursor, 59, third, reason) || !cursor.AtEnd())
                return Fail(reason == TDurationError::deNone ? TDurationError::deMalformed : reason,
                            error);
            total = first * SecondsPerHour + second * SecondsPerMinute + third; // h:mm:ss
        }
    }
    if (overflow)
        return Fail(TDurationError::deTooLong, error);
    return Succeed(total, seconds, error);
}

enum TUnit
{
    uDays,
    uHours,
    uMinutes,
    uSeconds,
    uNone
};

constexpr quint32 UnitSeconds[] = {SecondsPerDay, SecondsPerHour, SecondsPerMinute, 1};

// The words of a unit or of a clock time, as comma-separated lists. The
// English words are always understood, so that the command line and scripts
// read the same in every language; a translation adds the words of the
// user's language, and where a word means two things the English one wins.
const char *const UnitWordLists[] = {
    //: Words for days in a typed duration ("2d 3h"): comma-separated, letters only, any
    //: case. Give the words of your language (short forms too); the English ones are
    //: understood anyway. A word that is also an English unit word keeps its English meaning.
    QT_TRANSLATE_NOOP("Duration", "d, day, days"),
    //: Words for hours in a typed duration ("1h 30m"): comma-separated, as for days.
    QT_TRANSLATE_NOOP("Duration", "h, hr, hrs, hour, hours"),
    //: Words for minutes in a typed duration ("5 min"): comma-separated, as for days.
    QT_TRANSLATE_NOOP("Duration", "m, min, mins, minute, minutes"),
    //: Words for seconds in a typed duration ("90s"): comma-separated, as for days.
    QT_TRANSLATE_NOOP("Duration", "s, sec, secs, second, seconds"),
};
//: Words before a clock time that give the time left until then ("until 14:30", "at 7"):
//: comma-separated, letters only. The English ones are understood anyway.
const char *const ClockWordList = QT_TRANSLATE_NOOP("Duration", "until, at");

QStringList SplitWords(const QString &list)
{
    QStringList words = list.split(u',', Qt::SkipEmptyParts);
    for (QString &word : words)
        word = word.trimmed();
    words.removeAll(QString());
    return words;
}

// The English words of a list, then the translation's.
QStringList WordsOf(const char *list)
{
    QStringList words = SplitWords(QString::fromLatin1(list));
    const QString translated = QCoreApplication::translate("Duration", list);
    if (translated != QLatin1String(list))
        words += SplitWords(translated);
    return words;
}

bool IsWordIn(QStringView word, const QStringList &words)
{
    return std::any_of(words.cbegin(), words.cend(), [word](const QString &candidate) {
        return word.compare(candidate, Qt::CaseInsensitive) == 0;
    });
}

TUnit UnitFromWord(QStringView word)
{
    // English first, through every unit: "m" stays minutes in every language.
    for (int unit = uDays; unit < uNone; ++unit)
        if (IsWordIn(word, SplitWords(QString::fromLatin1(UnitWordLists[unit]))))
            return static_cast<TUnit>(unit);
    for (int unit = uDays; unit < uNone; ++unit)
        if (IsWordIn(word, WordsOf(UnitWordLists[unit])))
            return static_cast<TUnit>(unit);
    return uNone;
}

// A number with an optional fraction, taken as a count of unitSeconds and
// rounded to the nearest whole second.
struct TNumber
{
    quint64 Whole = 0;
    quint64 Fraction = 0; // the fraction digits as an integer
    quint64 Scale = 1;    // 10 ^ number of fraction digits kept
    bool Overflow = false;

    quint64 InSeconds(quint32 unitSeconds) const
    {
        return Whole * unitSeconds + (Fraction * unitSeconds * 2 + Scale) / (Scale * 2);
    }
};

// The decimal separator of the user's language ("1,5 Std" in German), or
// the point, which is understood everywhere.
bool IsDecimalSeparator(QChar c)
{
    if (c == u'.')
        return true;
    const QString localPoint = QLocale().decimalPoint();
    return localPoint.size() == 1 && c == localPoint.front() && !IsDigit(c) && !IsBlank(c) &&
           c != u':';
}

bool ReadNumber(TCursor &cursor, TNumber &number)
{
    const int wholeDigits = cursor.Digits(number.Whole, number.Overflow);
    int fractionDigits = 0;
    if (!cursor.AtEnd() && IsDecimalSeparator(cursor.Peek())) {
        cursor.Take(cursor.Peek());
        while (IsDigit(cursor.Peek())) {
            if (fractionDigits < MaxFractionDigits) {
                number.Fraction = number.Fraction * 10 + (cursor.Peek().unicode() - u'0');
                number.Scale *= 10;
            }
            ++fractionDigits;
            cursor.Take(cursor.Peek());
        }
        if (fractionDigits == 0)
            return false; // "1." is half a number
    }
    return wholeDigits + fractionDigits > 0;
}

// 25, 1.5, 1h 5m, 90s, 2d 3h, 1 h 30 min, 1h30
bool ParseUnitForm(QStringView text, quint32 &seconds, TDurationError *error)
{
    TCursor cursor(text);
    bool seen[uNone] = {};
    TUnit lastUnit = uNone;
    quint64 total = 0;
    int parts = 0;
    while (!cursor.AtEnd()) {
        TNumber number;
        if (!ReadNumber(cursor, number))
            return Fail(TDurationError::deMalformed, error);
        if (number.Overflow)
            return Fail(TDurationError::deTooLong, error);
        cursor.SkipBlanks();
        const QStringView word = cursor.Letters();
        TUnit unit = uNone;
        if (word.isEmpty()) {
            if (!cursor.AtEnd())
                return Fail(TDurationError::deMalformed, error);
            // A bare number is minutes; after a unit, the next smaller one.
            if (parts == 0)
                unit = uMinutes;
            else if (lastUnit != uSeconds)
                unit = static_cast<TUnit>(lastUnit + 1);
            else
                return Fail(TDurationError::deMalformed, error);
        } else {
            unit = UnitFromWord(word);
            if (unit == uNone)
                return Fail(TDurationError::deMalformed, error);
        }
        if (seen[unit])
            return Fail(TDurationError::deRepeatedUnit, error);
        seen[unit] = true;
        lastUnit = unit;
        total += number.InSeconds(UnitSeconds[unit]);
        if (total > MaxDurationSeconds)
            return Fail(TDurationError::deTooLong, error);
        ++parts;
        cursor.SkipBlanks();
    }
    return Succeed(total, seconds, error);
}

// H, H:MM, H:MM:SS, each optionally followed by am or pm (a.m., p.m.).
bool ParseClockTime(QStringView text, QTime &time, TDurationError &reason)
{
    TCursor cursor(text);
    bool overflow = false;
    quint64 hours = 0;
    quint64 minutes = 0;
    quint64 secs = 0;
    reason = TDurationError::deMalformed;
    const int hourDigits = cursor.Digits(hours, overflow);
    if (hourDigits < 1 || hourDigits > 2)
        return false;
    if (cursor.Take(u':')) {
        if (!TwoDigitField(cursor, 59, minutes, reason))
            return false;
        if (cursor.Take(u':') && !TwoDigitField(cursor, 59, secs, reason))
            return false;
    }
    cursor.SkipBlanks();
    const QStringView rest = text.mid(cursor.Position());
    int halfDay = -1; // -1 none, 0 am, 1 pm
    if (rest.isEmpty())
        halfDay = -1;
    else if (EqualsAsciiWord(rest, "am") || EqualsAsciiWord(rest, "a.m."))
        halfDay = 0;
    else if (EqualsAsciiWord(rest, "pm") || EqualsAsciiWord(rest, "p.m."))
        halfDay = 1;
    else
        return false;

    reason = TDurationError::deBadClockTime;
    if (halfDay < 0) {
        if (hours > 23)
            return false;
    } else {
        if (hours < 1 || hours > 12)
            return false;
        hours = hours % 12 + (halfDay == 1 ? 12 : 0);
    }
    time = QTime(static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(secs));
    return true;
}

// The moments (milliseconds since the epoch) at which the local clock shows
// `time` on date, earliest first: none when the clocks skip that time, two
// when a change back repeats it.
QList<qint64> MomentsAt(const QDate &date, const QTime &time)
{
    const QDateTime at(date, time, Qt::LocalTime);
    if (!at.isValid())
        return {};
    const qint64 guess = at.toMSecsSinceEpoch();
    // A change moves the clock by the difference of the offsets around it.
    constexpr qint64 MillisecondsPerDay = 86400000;
    const qint64 shift =
        1000 * qAbs(QDateTime::fromMSecsSinceEpoch(guess - MillisecondsPerDay, Qt::LocalTime)
                        .offsetFromUtc() -
                    QDateTime::fromMSecsSinceEpoch(guess + MillisecondsPerDay, Qt::LocalTime)
                        .offsetFromUtc());
    QList<qint64> moments;
    for (const qint64 candidate : {guess - shift, guess, guess + shift}) {
        // A skipped time is moved by the change; the moment it names reads
        // back as another clock time.
        const QDateTime back = QDateTime::fromMSecsSinceEpoch(candidate, Qt::LocalTime);
        if (back.date() == date && back.time() == time && !moments.contains(candidate))
            moments.append(candidate);
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

bool ParseUntil(QStringView text, const QDateTime &now, quint32 &seconds, TDurationError *error)
{
    QTime time;
    TDurationError reason = TDurationError::deNone;
    if (!ParseClockTime(Trimmed(text), time, reason))
        return Fail(reason, error);
    if (!now.isValid())
        return Fail(TDurationError::deBadClockTime, error);
    // Measured between moments, not clock readings: in the hour a change
    // back repeats, the same reading names two moments an hour apart.
    const QDateTime from = now.toLocalTime();
    const qint64 fromMs = from.toMSecsSinceEpoch();
    // The next moment the clock shows that time: today, else tomorrow.
    for (const QDate &day : {from.date(), from.date().addDays(1)}) {
        const QList<qint64> moments = MomentsAt(day, time);
        if (moments.isEmpty() && (day != from.date() || time > from.time()))
            return Fail(TDurationError::deNonexistentClock, error);
        for (const qint64 moment : moments) {
            if (moment > fromMs) {
                // Whole seconds, rounded up: "until 14:30" at 14:29:59.5
                // leaves one.
                return Succeed(static_cast<quint64>((moment - fromMs + 999) / 1000), seconds,
                               error);
            }
        }
    }
    return Fail(TDurationError::deBadClockTime, error);
}

// "until" or "at" (or a translation's word) followed by blanks; rest is
// what follows them.
bool StartsWithClockWord(QStringView text, QStringView &rest)
{
    for (const QString &word : WordsOf(ClockWordList)) {
        const qsizetype length = word.size();
        if (text.size() > length && text.left(length).compare(word, Qt::CaseInsensitive) == 0 &&
            IsBlank(text[length])) {
            rest = text.mid(length);
            return true;
        }
    }
    return false;
}

} // namespace

bool TryParseDuration(QStringView text, TDateTime now, quint32 &seconds, TDurationError *error)
{
    return TryParseDuration(text, DateTimeToQDateTime(now), seconds, error);
}

bool TryParseDuration(QStringView text, const QDateTime &now, quint32 &seconds,
                      TDurationError *error)
{
    const QStringView trimmed = Trimmed(text);
    if (trimmed.isEmpty())
        return Fail(TDurationError::deEmpty, error);
    QStringView rest;
    if (StartsWithClockWord(trimmed, rest))
        return ParseUntil(rest, now, seconds, error);
    if (trimmed.contains(u':'))
        return ParseColonForm(trimmed, seconds, error);
    return ParseUnitForm(trimmed, seconds, error);
}

quint32 ParseDuration(QStringView text, TDateTime now)
{
    return ParseDuration(text, DateTimeToQDateTime(now));
}

quint32 ParseDuration(QStringView text, const QDateTime &now)
{
    quint32 seconds = 0;
    TDurationError error = TDurationError::deNone;
    if (!TryParseDuration(text, now, seconds, &error))
        throw EStopWatchError(DurationErrorMessage(error));
    return seconds;
}

QString DurationSyntaxHelp()
{
    return QCoreApplication::translate(
        "Duration", "A duration is minutes (25), m:ss (1:30), h:mm:ss (1:02:03), d.hh:mm:ss "
                    "(1.02:03:04), numbers with units (1h 5m, 90s, 2d 3h, 1.5h) or a clock "
                    "time after \"until\" or \"at\" (until 14:30, at 2:30 pm).");
}

QString DurationErrorMessage(TDurationError error)
{
    QString reason;
    switch (error) {
    case TDurationError::deNone:
        return QString();
    case TDurationError::deEmpty:
        reason = QCoreApplication::translate("Duration", "No duration was given.");
        break;
    case TDurationError::deMalformed:
        reason = QCoreApplication::translate("Duration", "This is not a duration.");
        break;
    case TDurationError::deFieldRange:
        reason = QCoreApplication::translate(
            "Duration", "Minutes and seconds after a colon run from 00 to 59, hours after the "
                        "days from 00 to 23.");
        break;
    case TDurationError::deRepeatedUnit:
        reason = QCoreApplication::translate("Duration", "Each unit can be given only once.");
        break;
    case TDurationError::deTooLong:
        reason = QCoreApplication::translate("Duration", "A duration can be at most %1.")
                     .arg(SecondsToText(MaxDurationSeconds));
        break;
    case TDurationError::deBadClockTime:
        reason = QCoreApplication::translate(
            "Duration", "This is not a clock time: use 0:00 to 23:59, or 1:00 to 12:59 with am "
                        "or pm.");
        break;
    case TDurationError::deNonexistentClock:
        reason = QCoreApplication::translate(
            "Duration", "This clock time does not exist here: the clocks skip it.");
        break;
    }
    return reason + u' ' + DurationSyntaxHelp();
}
