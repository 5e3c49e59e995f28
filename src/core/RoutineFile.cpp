/*
 * Turns the text of the routines file into TRoutine values and back. Load reads the bytes and
 * hands them to Parse, which feeds TParser one trimmed line at a time; a bracketed header closes
 * the routine before it and opens the next, and a final Finish closes the last. Bad lines are
 * gathered as messages rather than thrown: the open routine is marked Broken, and Finish then
 * drops it whole. Save goes the other way through Write.
 */
#include "core/RoutineFile.h"

#include "core/DurationText.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "core/UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>
#include <QTimeZone>

namespace {

// At most this many problems are listed in the message; the rest counted.
constexpr int MaxListedProblems = 8;

QString Tr(const char *text)
{
    return QCoreApplication::translate("RoutineFile", text);
}

bool IsBlank(QChar c)
{
    // Codes up to 32 take in tab and carriage return, so a file with CRLF line ends reads the same
    // as one with LF.
    return c.unicode() <= 32 || c == u'\u00A0';
}

// Gives a view into the same characters, not a copy, so the text behind it must outlive the
// result. All-blank text gives an empty view.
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

bool HasControlCharacter(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

// One routine while its lines are read; Broken once a line of it failed.
struct TPending
{
    TRoutine Routine;
    int Line = 0;
    bool Broken = false;
    // Rounds starts at 1, so its value cannot tell whether a rounds line was seen.
    bool HasRounds = false;
};

// Collects routines line by line. Call Line for each line in order, then Finish, and only then
// take Result: until that last call the routine being read is not in it.
class TParser
{
public:
    RoutineFile::TParsed Result;

    void Line(int number, QStringView line)
    {
        FLine = number;
        // The line must come trimmed, as only its first character is tested. A "#" further on is
        // ordinary text, as in "step = Work #2; 25m".
        if (line.isEmpty() || line.startsWith(u'#'))
            return;
        if (line.startsWith(u'[')) {
            Finish();
            BeginRoutine(line);
            return;
        }
        // The first "=" splits the line, so a name may hold another: "step = a=b; 5m" has the
        // value "a=b; 5m".
        const qsizetype equals = line.indexOf(u'=');
        if (!FCurrent || equals < 0) {
            Problem(FCurrent ? Tr(QT_TRANSLATE_NOOP(
                                   "RoutineFile",
                                   "this line is not understood; a line is \"step = Work; "
                                   "25m; down\", \"rounds = 4\" or \"last = Long break; 15m\"."))
                             : Tr(QT_TRANSLATE_NOOP(
                                   "RoutineFile",
                                   "this line is not inside a routine; a routine begins with "
                                   "its name in brackets, as [Pomodoro].")));
            return;
        }
        const QString key = Trimmed(line.left(equals)).toString().toLower();
        const QStringView value = Trimmed(line.mid(equals + 1));
        if (key == u"step") {
            TRoutineStep step;
            if (ReadStep(value, step))
                FCurrent->Routine.Steps.push_back(step);
        } else if (key == u"last") {
            TRoutineStep step;
            if (FCurrent->Routine.LastStep)
                Problem(Tr(QT_TRANSLATE_NOOP("RoutineFile", "a routine has one last step only.")));
            else if (ReadStep(value, step))
                FCurrent->Routine.LastStep = step;
        } else if (key == u"rounds") {
            bool ok = false;
            const uint rounds = value.toUInt(&ok);
            if (FCurrent->HasRounds)
                Problem(Tr(QT_TRANSLATE_NOOP("RoutineFile", "the rounds are given twice.")));
            else if (!ok || rounds < 1 || rounds > TRoutine::MaxRounds)
                Problem(Tr(QT_TRANSLATE_NOOP(
                               "RoutineFile",
                               "the rounds must be a whole number from 1 to %1, not \"%2\"."))
                            .arg(TRoutine::MaxRounds)
                            .arg(QuotedExcerpt(value)));
            else
                FCurrent->Routine.Rounds = rounds;
            // Set even when the number was refused, so any further rounds line is reported as a
            // repeat.
            FCurrent->HasRounds = true;
        } else {
            Problem(Tr(QT_TRANSLATE_NOOP(
                           "RoutineFile",
                           "\"%1\" is not known here; a routine has step, rounds and last lines."))
                        .arg(QuotedExcerpt(key)));
        }
    }

    void Finish()
    {
        if (!FCurrent)
            return;
        TPending pending = std::move(*FCurrent);
        FCurrent.reset();
        const QString name = pending.Routine.Name;
        if (!pending.Broken && pending.Routine.Steps.empty()) {
            FLine = pending.Line;
            Problem(Tr(QT_TRANSLATE_NOOP("RoutineFile", "the routine \"%1\" has no steps."))
                        .arg(QuotedExcerpt(name)),
                    false);
            pending.Broken = true;
        }
        if (pending.Broken) {
            if (!name.isEmpty())
                Result.Problems.append(
                    Tr(QT_TRANSLATE_NOOP("RoutineFile", "The routine \"%1\" was left out."))
                        .arg(QuotedExcerpt(name)));
            return;
        }
        // Only routines already kept are compared, so the first good one of a name wins, and a
        // broken one does not block a later one of the same name. "work" and "Work" count as
        // equal.
        for (const TRoutine &routine : Result.Routines) {
            if (routine.Name.compare(name, Qt::CaseInsensitive) == 0) {
                FLine = pending.Line;
                Problem(Tr(QT_TRANSLATE_NOOP("RoutineFile",
                                             "a second routine named \"%1\" was left out."))
                            .arg(QuotedExcerpt(name)),
                        false);
                return;
            }
        }
        Result.Routines.push_back(std::move(pending.Routine));
    }

private:
    // Adds a message and, by default, marks the open routine Broken. Reading goes on after it, so
    // later lines are still checked in the same pass.
    void Problem(const QString &text, bool breaksRoutine = true)
    {
        // The text goes in last, so a "%1" quoted from the file is not taken for a placeholder.
        Result.Problems.append(
            Tr(QT_TRANSLATE_NOOP("RoutineFile", "Line %1: %2")).arg(FLine).arg(text));
        if (breaksRoutine && FCurrent)
            FCurrent->Broken = true;
    }

    // Opens a routine even when the header is bad: the lines under it then belong to a Broken
    // routine instead of being reported as outside one. Finish must run first, as this overwrites
    // FCurrent.
    void BeginRoutine(QStringView line)
    {
        FCurrent = TPending{};
        FCurrent->Line = FLine;
        // The last "]" closes the name, so "[a]b]" names "a]b"; for "[]" the name is empty.
        const qsizetype close = line.lastIndexOf(u']');
        const QStringView name = close > 0 ? Trimmed(line.mid(1, close - 1)) : QStringView();
        if (close < 0 || !Trimmed(line.mid(close + 1)).isEmpty()) {
            Problem(Tr(QT_TRANSLATE_NOOP(
                "RoutineFile", "a routine's name stands alone in brackets, as [Pomodoro].")));
            // Kept only so that Finish can name the routine it leaves out; Broken is already set.
            FCurrent->Routine.Name = Trimmed(line.mid(1)).toString();
        } else if (name.isEmpty()) {
            Problem(Tr(QT_TRANSLATE_NOOP("RoutineFile", "a routine without a name.")));
        } else if (HasControlCharacter(name)) {
            Problem(Tr(
                QT_TRANSLATE_NOOP("RoutineFile", "a routine's name holds a control character.")));
        } else {
            FCurrent->Routine.Name = name.toString();
        }
    }

    // name; length; direction. The name is everything before the last two
    // fields, so that it may hold a ";" itself; without a direction the
    // step counts down.
    bool ReadStep(QStringView value, TRoutineStep &step)
    {
        const qsizetype last = value.lastIndexOf(u';');
        if (last < 0) {
            Problem(Tr(QT_TRANSLATE_NOOP(
                "RoutineFile",
                "a step is a name, a length and a direction: \"Work; 25m; down\".")));
            return false;
        }
        // "Work; part 2; 25m; down" first splits into "Work; part 2; 25m" and "down"; as that is a
        // direction, a second split gives the length "25m" and the name "Work; part 2". In "Work;
        // 25m" the last field is no direction and stays the length.
        QStringView name = Trimmed(value.left(last));
        QStringView length = Trimmed(value.mid(last + 1));
        const QString direction = length.toString().toLower();
        if (direction == u"up" || direction == u"down") {
            step.Mode = direction == u"up" ? tmCountUp : tmCountDown;
            const qsizetype before = name.lastIndexOf(u';');
            if (before < 0) {
                Problem(Tr(QT_TRANSLATE_NOOP(
                    "RoutineFile",
                    "a step is a name, a length and a direction: \"Work; 25m; down\".")));
                return false;
            }
            length = Trimmed(name.mid(before + 1));
            name = Trimmed(name.left(before));
        }
        if (name.isEmpty()) {
            Problem(Tr(QT_TRANSLATE_NOOP("RoutineFile", "a step without a name.")));
            return false;
        }
        if (HasControlCharacter(name)) {
            Problem(
                Tr(QT_TRANSLATE_NOOP("RoutineFile", "a step's name holds a control character.")));
            return false;
        }
        QString error;
        if (!RoutineFile::ParseLength(length, step.Seconds, error)) {
            Problem(Tr(QT_TRANSLATE_NOOP("RoutineFile",
                                         "the length \"%1\" of the step \"%2\" cannot be read. %3"))
                        .arg(QuotedExcerpt(length), QuotedExcerpt(name), error));
            return false;
        }
        step.Name = name.toString();
        return true;
    }

    std::optional<TPending> FCurrent;
    int FLine = 0;
};

QString NativeName(const QString &fileName)
{
    return QuotedExcerpt(QDir::toNativeSeparators(fileName));
}

QString StepLine(const char *key, const TRoutineStep &step)
{
    // All fields go in with one arg call, so a "%3" in a step's name is kept as text rather than
    // replaced by the length.
    return QStringLiteral("%1 = %2; %3; %4\n")
        .arg(QLatin1String(key), step.Name, RoutineFile::LengthText(step.Seconds),
             step.Mode == tmCountUp ? QStringLiteral("up") : QStringLiteral("down"));
}

} // namespace

namespace RoutineFile {

// On false, error holds the reason and seconds may already have been written, so use seconds only
// on true.
bool ParseLength(QStringView text, quint32 &seconds, QString &error)
{
    // A clock time ("until 14:30") is a different length at every moment:
    // read at two moments, it gives two answers; a length gives one.
    const QDateTime first(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    // For "until 14:30" the count from 00:00:00 is 52200 seconds and from 03:07:11 it is 40969, so
    // the two readings differ and the text is refused.
    const QDateTime second = first.addSecs(3 * 3600 + 7 * 60 + 11);
    TDurationError reason = TDurationError::deNone;
    quint32 atSecond = 0;
    if (!TryParseDuration(text, first, seconds, &reason)) {
        error = DurationErrorMessage(reason);
        return false;
    }
    if (!TryParseDuration(text, second, atSecond) || atSecond != seconds) {
        error = Tr(
            QT_TRANSLATE_NOOP("RoutineFile", "A step's length is a duration, not a time of day."));
        return false;
    }
    if (seconds == 0) {
        error = Tr(QT_TRANSLATE_NOOP("RoutineFile", "A step cannot be zero seconds long."));
        return false;
    }
    return true;
}

QString LengthText(quint32 seconds)
{
    // Units that are zero are left out: 5400 gives "1h 30m", 90000 gives "1d 1h". Zero seconds
    // still gives "0s" rather than empty text.
    QStringList parts;
    const quint32 days = seconds / 86400;
    const quint32 hours = seconds / 3600 % 24;
    const quint32 minutes = seconds / 60 % 60;
    const quint32 secs = seconds % 60;
    if (days)
        parts << QStringLiteral("%1d").arg(days);
    if (hours)
        parts << QStringLiteral("%1h").arg(hours);
    if (minutes)
        parts << QStringLiteral("%1m").arg(minutes);
    if (secs || parts.isEmpty())
        parts << QStringLiteral("%1s").arg(secs);
    return parts.join(u' ');
}

TParsed Parse(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder(bytes);
    // A byte order mark left in front would hide a "[" or "#" at the start of the first line.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    TParser parser;
    const QStringView all(text);
    qsizetype start = 0;
    int number = 0;
    // Text ending in a line break yields one more, empty line, which Line ignores; empty text
    // yields just that one.
    while (start <= all.size()) {
        qsizetype end = all.indexOf(u'\n', start);
        if (end < 0)
            end = all.size();
        ++number;
        parser.Line(number, Trimmed(all.mid(start, end - start)));
        start = end + 1;
    }
    parser.Finish();
    return std::move(parser.Result);
}

QByteArray Write(const std::vector<TRoutine> &routines)
{
    QString text =
        QStringLiteral("# VaziVazor routines. Each begins with its name in brackets; then\n"
                       "# \"step = name; length; up or down\" lines in order, \"rounds = N\" and\n"
                       "# an optional \"last = name; length; up or down\" after the rounds.\n");
    for (const TRoutine &routine : routines) {
        text += QStringLiteral("\n[%1]\n").arg(routine.Name);
        text += QStringLiteral("rounds = %1\n").arg(routine.Rounds);
        for (const TRoutineStep &step : routine.Steps)
            text += StepLine("step", step);
        if (routine.LastStep)
            text += StepLine("last", *routine.LastStep);
    }
    return text.toUtf8();
}

// Two fields tell the outcomes apart: a missing file has FromFile false and no Problem, an
// unreadable one FromFile false and a Problem, and one that was read FromFile true, with a Problem
// when lines failed.
TLoaded Load(const QString &fileName)
{
    TLoaded loaded;
    const UserFile::TReadResult read = UserFile::Read(fileName, SizeLimit);
    if (read.Status == UserFile::TReadStatus::Missing)
        return loaded;
    if (read.Status != UserFile::TReadStatus::Read) {
        loaded.Problem = QCoreApplication::translate("Files", "Cannot open file \"%1\". %2")
                             .arg(NativeName(fileName), read.Error);
        return loaded;
    }
    TParsed parsed = Parse(read.Bytes);
    loaded.Routines = std::move(parsed.Routines);
    loaded.FromFile = true;
    if (parsed.Problems.isEmpty())
        return loaded;
    // With 11 messages, 8 are listed and the added line counts 3 more. The "left out" lines count
    // as messages too.
    QStringList listed = parsed.Problems.mid(0, MaxListedProblems);
    if (parsed.Problems.size() > MaxListedProblems)
        listed.append(QCoreApplication::translate("RoutineFile", "…and %n more.", nullptr,
                                                  int(parsed.Problems.size() - MaxListedProblems)));
    loaded.Problem =
        Tr(QT_TRANSLATE_NOOP("RoutineFile",
                             "Some lines of the routines file \"%1\" cannot be read; the routines "
                             "they belong to are left out until the file is corrected:"))
            .arg(NativeName(fileName)) +
        QStringLiteral("\n\n") + listed.join(u'\n');
    return loaded;
}

// Write builds the whole text in memory before Replace is called.
void Save(const QString &fileName, const std::vector<TRoutine> &routines)
{
    QString error;
    if (!UserFile::Replace(fileName, Write(routines), error))
        throw EInOutError(QCoreApplication::translate("Files", "Cannot write file \"%1\". %2")
                              .arg(NativeName(fileName), error));
}

} // namespace RoutineFile
