/*
 * Turns a command line into one TCtlRequest, or into false and a translated error.
 * ParseCtlArguments walks the arguments once, picks the options out and gathers the rest as words;
 * the first word is looked up in Verbs and the words after it go to ParseVerbArgument. The words
 * log and total leave this path early for ParseJournalArguments, and help and version end it at
 * once. The request is filled as the parse goes on, so after false it may be half filled and must
 * not be used. The usage texts at the end are written by hand and have to be kept in step with the
 * table and the options.
 */
#include "CtlRequest.h"

#include "core/DateTime.h"
#include "core/DurationText.h"
#include "platform/RemoteProtocol.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <limits>

using namespace RemoteProtocol;

namespace {
// One row of the command table. Number holds a command or a query, depending on Action, and is 0
// where the action alone says what to do, as for list, watch and routine.
struct TVerb
{
    // Compared whole and with case, so "Start" is an unknown command.
    const char *Name;
    TCtlAction Action;
    quint32 Number;
};

// The names are unique, so the order of the rows does not affect the search. add and sub share
// rcAdjust and differ only in the sign that ParseVerbArgument gives the argument. A verb entered
// here without a branch of its own there takes no value: a word after it is refused.
constexpr std::array Verbs{
    TVerb{"start", TCtlAction::Command, rcStart},
    TVerb{"pause", TCtlAction::Command, rcPause},
    TVerb{"resume", TCtlAction::Command, rcResume},
    TVerb{"stop", TCtlAction::Command, rcStop},
    TVerb{"exit", TCtlAction::Command, rcExit},
    TVerb{"toggle", TCtlAction::Command, rcToggle},
    TVerb{"start-from", TCtlAction::Command, rcStartFrom},
    TVerb{"add", TCtlAction::Command, rcAdjust},
    TVerb{"sub", TCtlAction::Command, rcAdjust},
    TVerb{"lap", TCtlAction::Command, rcLap},
    TVerb{"dismiss", TCtlAction::Command, rcDismissAlarm},
    TVerb{"count-away", TCtlAction::Command, rcCountAway},
    TVerb{"leave-away-out", TCtlAction::Command, rcLeaveAwayOut},
    TVerb{"routine", TCtlAction::Routine, 0},
    TVerb{"next", TCtlAction::Command, rcNextStep},
    TVerb{"direction", TCtlAction::Query, rqDirection}, // with an argument: a command
    TVerb{"state", TCtlAction::Query, rqState},
    TVerb{"value", TCtlAction::Query, rqValue},
    TVerb{"alarm", TCtlAction::Query, rqAlarm},
    TVerb{"away", TCtlAction::Query, rqAway},
    TVerb{"away-seconds", TCtlAction::Query, rqAwaySeconds},
    TVerb{"away-choice", TCtlAction::Query, rqAwayChoice},
    TVerb{"list", TCtlAction::List, 0},
    TVerb{"watch", TCtlAction::Watch, 0},
};

// Leaves seconds untouched on failure. Ten characters is the length of 4294967295, the largest
// value taken; any ten digits still fit the 64-bit conversion below, so the range test sees the
// true value instead of an overflow.
bool ParseSeconds(const QString &text, quint32 &seconds)
{
    // Plain decimal digits only: no sign, no spaces, no other bases.
    if (text.isEmpty() || text.size() > 10)
        return false;
    // Compares with the ASCII digits, so the digits of other scripts are refused as well.
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // 4294967295 passes; 4294967296 also has ten digits and is stopped only here, before the cast
    // would wrap it to 0.
    if (!ok || value > 0xFFFFFFFFull)
        return false;
    seconds = static_cast<quint32>(value);
    return true;
}

// Sets no limit on the length, unlike ParseSeconds: "99999999999" is a plain number here and so
// gets the message about its range. The test for empty text is needed because all_of is true of an
// empty range.
bool IsPlainNumber(const QString &text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A duration: a bare number is seconds (as scripts have always given it),
// anything else is read as the window's typed durations (25m, 1:30,
// 1h 5m, until 14:30). The words after the command are joined by blanks.
bool ParseDurationArgument(const QString &verb, const QStringList &rest, TDateTime now,
                           quint32 &seconds, QString &error)
{
    // Makes the two words 1h and 5m the same text as one quoted "1h 5m", so a duration needs no
    // quotes in the shell.
    const QString text = rest.join(u' ');
    // Reached with no words at all and also with a single empty one.
    if (text.isEmpty()) {
        error = QCoreApplication::translate(
                    "vazivazorctl", "%1 needs a duration: seconds, or a duration such as 1h 5m")
                    .arg(verb);
        return false;
    }
    // The kind of text is settled before its value is checked. A number out of range thus ends in
    // an error below and does not fall through to TryParseDuration, where a bare number would not
    // have to mean seconds.
    if (IsPlainNumber(text)) {
        // start-from has the lower limit of MaxDurationSeconds; add and sub are narrowed further
        // by their caller. seconds may already be written when that limit refuses it, so it counts
        // only after true.
        if (ParseSeconds(text, seconds) &&
            (verb != QLatin1String("start-from") || seconds <= MaxDurationSeconds))
            return true;
        if (verb == QLatin1String("start-from")) {
            // Refused as a typed duration of that length is.
            error = QStringLiteral("\"%1\": %2")
                        .arg(text, DurationErrorMessage(TDurationError::deTooLong));
            return false;
        }
        error = QCoreApplication::translate(
                    "vazivazorctl", "\"%1\" is not a number of seconds from 0 to 4294967295")
                    .arg(text);
        return false;
    }
    // now matters to forms that name a time of day: at 14:00, "until 14:30" is 1800 seconds.
    TDurationError reason = TDurationError::deNone;
    if (TryParseDuration(text, now, seconds, &reason))
        return true;
    error = QStringLiteral("\"%1\": %2").arg(text, DurationErrorMessage(reason));
    return false;
}

// Expects the caller to have copied the verb's Action and Number into request already, because the
// direction branch replaces both. Each branch that takes a value returns by itself; verbs without
// one drop to the end, where a leftover word is an error.
bool ParseVerbArgument(const TVerb &verb, const QStringList &rest, TCtlRequest &request,
                       QString &error, TDateTime now)
{
    const QString name = QLatin1String(verb.Name);
    // Writes straight into the request, as a start value is unsigned. add and sub go through a
    // local variable instead, since their range and sign have to be settled first.
    if (name == QLatin1String("start-from"))
        return ParseDurationArgument(name, rest, now, request.Argument, error);
    if (name == QLatin1String("add") || name == QLatin1String("sub")) {
        quint32 seconds = 0;
        if (!ParseDurationArgument(name, rest, now, seconds, error))
            return false;
        // Cuts the quint32 range down to that of qint32 before the cast. The negation below then
        // cannot overflow: the largest value, 2147483647, becomes -2147483647.
        if (seconds > quint32(std::numeric_limits<qint32>::max())) {
            error =
                QCoreApplication::translate("vazivazorctl", "%1 takes at most 2147483647 seconds")
                    .arg(name);
            return false;
        }
        // The signed count travels as the 32 bits of an int32.
        const qint32 delta = static_cast<qint32>(seconds);
        // "add 90" gives 90, while "sub 90" gives -90, which is stored as 4294967206. The receiver
        // has to read the argument as signed to get the -90 back.
        request.Argument = static_cast<quint32>(name == QLatin1String("sub") ? -delta : delta);
        return true;
    }
    if (name == QLatin1String("routine")) {
        // A name of several words needs no quotes: routine Deep Work gives "Deep Work". Trimming
        // makes a name of blanks alone count as missing.
        request.Text = rest.join(u' ').trimmed();
        if (request.Text.isEmpty()) {
            error =
                QCoreApplication::translate("vazivazorctl", "routine needs the name of a routine");
            return false;
        }
        return true;
    }
    // Without a word after it, direction stays the query of its table row and passes the check at
    // the end, which then has nothing to refuse.
    if (name == QLatin1String("direction") && !rest.isEmpty()) {
        // Exactly one word is taken, in upper or lower case: "UP" passes, "up now" is an error.
        if (rest.size() == 1 && rest.first().compare(QLatin1String("up"), Qt::CaseInsensitive) == 0)
            request.Argument = rdUp;
        else if (rest.size() == 1 &&
                 rest.first().compare(QLatin1String("down"), Qt::CaseInsensitive) == 0)
            request.Argument = rdDown;
        else {
            error =
                QCoreApplication::translate("vazivazorctl", "direction takes \"up\" or \"down\"");
            return false;
        }
        // Replaces the query copied from the table, so the same verb now sets the direction with
        // the Argument chosen above.
        request.Action = TCtlAction::Command;
        request.Number = rcSetDirection;
        return true;
    }
    // Refuses extra words instead of dropping them, so "pause 10" does not run as a plain pause.
    // Only the first of them is named in the message.
    if (!rest.isEmpty()) {
        error =
            QCoreApplication::translate("vazivazorctl", "%1 takes no value, but \"%2\" was given")
                .arg(name, rest.first());
        return false;
    }
    return true;
}

} // namespace

// Options may stand before or after the command, since they are picked out wherever they appear up
// to "--". A bad option ends the parse at once, before the command word is looked up.
bool ParseCtlArguments(const QStringList &arguments, TCtlRequest &request, QString &error,
                       TDateTime now)
{
    // Clears what an earlier use left behind, such as HasInstanceId, which is only ever set to
    // true below.
    request = TCtlRequest{};
    QStringList words;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Wins over the words gathered so far: "start --help" shows the help and starts nothing.
        // An error met earlier has already ended the parse, and a "--help" that is the value of
        // --id or follows "--" does not get here.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            request.Action = TCtlAction::Help;
            return true;
        }
        if (argument == QLatin1String("--version")) {
            request.Action = TCtlAction::Version;
            return true;
        }
        if (argument == QLatin1String("--no-wait")) {
            request.NoWait = true;
        } else if (argument == QLatin1String("--id")) {
            if (i + 1 >= arguments.size()) {
                error = QCoreApplication::translate("vazivazorctl", "--id needs the instance's id");
                return false;
            }
            // Stepping i takes the value out of the loop, so an id that begins with a dash is not
            // read as an option.
            request.InstanceId = arguments.at(++i);
            // Kept apart from the text so that an empty id given on purpose can be told from no
            // --id at all.
            request.HasInstanceId = true;
        } else if (argument.startsWith(QLatin1String("--id="))) {
            request.InstanceId = argument.mid(5);
            request.HasInstanceId = true;
        } else if (argument == QLatin1String("--json")) {
            // When --json and --format are both given, the later one sets the format. Whether the
            // command is watch cannot be checked yet, as it may still follow; that is done after
            // the loop.
            request.WatchFormat = TWatchFormat::Json;
        } else if (argument == QLatin1String("--format") ||
                   argument.startsWith(QLatin1String("--format="))) {
            // Only the form in two words can lack its value. "--format=" passes with an empty
            // template.
            if (argument == QLatin1String("--format") && i + 1 >= arguments.size()) {
                error =
                    QCoreApplication::translate("vazivazorctl", "--format needs a template such as "
                                                                "\"{state} {value}\"");
                return false;
            }
            request.WatchFormat = TWatchFormat::Template;
            request.WatchTemplate =
                argument == QLatin1String("--format") ? arguments.at(++i) : argument.mid(9);
        } else if (argument == QLatin1String("--")) {
            // Takes all that is left as words, dashes included, which is how a routine whose name
            // begins with a dash can be given. The loop must end here, or it would go over the
            // same arguments again.
            words += arguments.mid(i + 1);
            break;
        } else if (words.isEmpty() &&
                   (argument == QLatin1String("log") || argument == QLatin1String("total"))) {
            // The journal's commands read their own options.
            request.Action = argument == QLatin1String("log") ? TCtlAction::Log : TCtlAction::Total;
            // The arguments after log or total are handed on unread, so a --json among them means
            // the journal's output and not watch's. This holds only for the first word: in
            // "routine log", log is part of the routine's name.
            return ParseJournalArguments(arguments.mid(i + 1), request.Action == TCtlAction::Total,
                                         DateTimeToQDateTime(now), request.Journal, error);
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            // "add -5" ends here, with "-5" as the unknown option. A single "-" is let through as
            // a word.
            error =
                QCoreApplication::translate("vazivazorctl", "unknown option \"%1\"").arg(argument);
            return false;
        } else {
            words += argument;
        }
    }
    // Also reached with options alone, such as "--no-wait".
    if (words.isEmpty()) {
        error = QCoreApplication::translate("vazivazorctl", "no command given");
        return false;
    }

    // Leaves in words just what follows the command, which is what ParseVerbArgument expects.
    const QString verbText = words.takeFirst();
    for (const TVerb &verb : Verbs) {
        if (verbText != QLatin1String(verb.Name))
            continue;
        // WatchFormat differs from Plain only when --json or --format was given, so this one test
        // covers both.
        if (verb.Action != TCtlAction::Watch && request.WatchFormat != TWatchFormat::Plain) {
            error = QCoreApplication::translate("vazivazorctl",
                                                "--json and --format go only with watch");
            return false;
        }
        // Both have to be set before the call below, which may overwrite them for direction.
        request.Action = verb.Action;
        request.Number = verb.Number;
        return ParseVerbArgument(verb, words, request, error, now);
    }
    error = QCoreApplication::translate("vazivazorctl", "unknown command \"%1\"").arg(verbText);
    return false;
}

// Joins three separately translated texts: the timer's commands, the journal and the time away.
// The exit statuses named in the journal's part are those RunJournalCommand returns, so a change
// there needs a change here. Lines that begin with "//:" are notes Qt's tools pass on to
// translators and must stay directly above their call.
QString CtlUsage()
{
    //: The command words, the options and the answers printed (idle, running, ...) stay as
    //: they are: scripts use them.
    return QCoreApplication::translate(
               "vazivazorctl",
               "Usage: vazivazorctl [--id ID] [--no-wait] COMMAND [VALUE]\n"
               "Drives a running Mirrowen VaziVazor timer.\n"
               "\n"
               "Commands:\n"
               "  start               start the timer (count-down asks for the value)\n"
               "  pause               pause the running timer\n"
               "  resume              resume the paused timer\n"
               "  stop                stop the timer without asking\n"
               "  toggle              start, pause or resume, as fits the timer's state\n"
               "  start-from DURATION start from a value in the selected direction\n"
               "  add DURATION        add time to the running or paused count\n"
               "  sub DURATION        take time from it (a count-down taken to zero ends)\n"
               "  lap                 record a lap of the running count-up\n"
               "  direction up|down   select the direction of the next count (idle only)\n"
               "  dismiss             silence the alarm of a count-down that has ended\n"
               "  exit                close the program\n"
               "  state               print the state: idle, running, paused or suspended\n"
               "  value               print the value in seconds (time left when counting down)\n"
               "  direction           print the direction: up or down\n"
               "  alarm               print whether the alarm rings: ringing or silent\n"
               "  list                print the running instances: PID, state and id\n"
               "  watch               print \"STATE D.HH:MM:SS\" at once and at every change\n"
               "                      (each second while a count runs) until interrupted\n"
               "\n"
               "Options:\n"
               "  --id ID             choose the instance whose id (the word that ends its\n"
               "                      window title) is ID; needed when several run\n"
               "  --no-wait           send a command without waiting until it has run\n"

               "  -h, --help          show this help\n"
               "  --version           show the version\n"
               "\n"
               "DURATION is a number of seconds (90) or a duration as the timer's window\n"
               "takes it: 25m, 1:30 (m:ss), 1:02:03 (h:mm:ss), 1.02:03:04 (d.hh:mm:ss),\n"
               "1h 5m, 90s, 1.5h, or \"until 14:30\" / \"at 2:30 pm\" (the time left until\n"
               "then). Unlike in the window, a bare number is seconds, so scripts keep working.\n"
               "\n"
               "Exit status: 0 done, 1 the instance could not be reached or refused,\n"
               "2 bad arguments, 3 no instance running (or none with that id),\n"
               "4 several instances running and none chosen.\n") +
           // clang-format off
           //: The command words, options, WHEN words and field names stay as they are.
           QCoreApplication::translate(
               "vazivazorctl",
               "\n"
               "The journal (read from its file; the program need not run):\n"
               "  log [--since WHEN] [--until WHEN] [--name NAME] [--csv | --json]\n"
               "                      print the recorded counts, newest first\n"
               "  total [--by name|day|week|month] [--since WHEN] [--until WHEN]\n"
               "        [--csv | --json]\n"
               "                      print the time counted per day (the default),\n"
               "                      name, week (from Monday) or month\n"
               "  --journal FILE      read FILE instead of the program's journal\n"
               "\n"
               "WHEN is today, yesterday, a weekday (the last one, today included), 7d\n"
               "(seven days before now) or a date such as 2026-12-01; a day given to\n"
               "--until is included. Exit status 5: no journal has been kept yet;\n"
               "1: it cannot be read.\n") +
           //: The command words and the answers printed stay as they are: scripts use them.
           QCoreApplication::translate(
               "vazivazorctl",
               "\n"
               "Time away (while the count stood because you were away):\n"
               "  away                print away while it stands so, else present\n"
               "  away-seconds        print the seconds of that time away, or of the\n"
               "                      count's last one (0: none)\n"
               "  away-choice         print what became of the last one: left-out,\n"
               "                      counted, asking or none\n"
               "  count-away          count the last time away into the count\n"
               "  leave-away-out      leave it out (taking it back if it was counted)\n");
    // clang-format on
}

QString CtlRoutineUsage()
{
    //: Follows the usage text. The command words stay as they are.
    return QCoreApplication::translate(
        "vazivazorctl", "\n"
                        "Routines (cycles of steps, such as Pomodoro):\n"
                        "  routine NAME        run the routine NAME from its first step\n"
                        "  next                end the routine's step and go on to the next\n");
}

QString CtlWatchUsage()
{
    //: Follows the usage text. The option names, "watch", "gone" and the {fields} stay as
    //: they are: scripts and status bars use them.
    return QCoreApplication::translate(
        "vazivazorctl",
        "\n"
        "watch goes on when the program ends: it prints \"gone\" and waits for the next\n"
        "one (without --id, the instance started first). Its output for status bars:\n"
        "  --json              one JSON object a line, as waybar's custom modules read\n"
        "                      it (text, tooltip, class, alt, percentage)\n"
        "  --format TEMPLATE   a line from TEMPLATE with {value}, {short}, {seconds},\n"
        "                      {state}, {name}, {id}, {direction}, {left} and\n"
        "                      {percentage} filled in (i3blocks, polybar, tmux)\n");
}
