/*
 * Reads the words after log or total into a TJournalRequest, in a single pass that stops at the
 * first error. IsOption recognizes an option in either spelling and TakeValue then fetches its
 * value, moving the caller's index when that is the next word. Options valid for only one of the
 * two commands are tested together with totals, so for the other they end up as unknown. The order
 * of since and until is checked last, because they may be given in any order.
 */
#include "JournalRequest.h"

#include "journal/JournalWhen.h"

#include <QCoreApplication>

namespace {

// "--name X" or "--name=X": the value, or false when it is missing.
bool TakeValue(const QStringList &words, int &i, const QString &option, QString &value,
               QString &error)
{
    // The word must already have passed IsOption for this option. "--name=" gives an empty value
    // and succeeds; only the form in two words can lack one.
    const QString &word = words.at(i);
    if (word.startsWith(option + u'=')) {
        value = word.mid(option.size() + 1);
        return true;
    }
    if (i + 1 >= words.size()) {
        error = QCoreApplication::translate("vazivazorctl", "%1 needs a value").arg(option);
        return false;
    }
    // Takes the next word as it is, even one with a dash: "--name --csv" looks for the name
    // "--csv". The caller's loop then goes on behind it.
    value = words.at(++i);
    return true;
}

// Asks for the whole name or the name and "=", so "--since=7d" matches and "--sincere" does not.
bool IsOption(const QString &word, const char *option)
{
    const QLatin1String name(option);
    return word == name ||
           (word.startsWith(name) && word.size() > name.size() && word.at(name.size()) == u'=');
}

} // namespace

bool ParseJournalArguments(const QStringList &words, bool totals, const QDateTime &now,
                           TJournalRequest &request, QString &error)
{
    // Starts from defaults, so that From and To are set only when their options are given.
    request = TJournalRequest{};
    request.Filter.NameMatch = TJournalFilter::nmExact;
    if (totals)
        request.Grouping = TJournalGrouping::ByDay;
    bool formatGiven = false;
    for (int i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        QString value;
        if (IsOption(word, "--since") || IsOption(word, "--until")) {
            // Testing the beginning is enough here, as IsOption has already ruled out longer
            // names.
            const bool since = word.startsWith(QLatin1String("--since"));
            if (!TakeValue(words, i, since ? QStringLiteral("--since") : QStringLiteral("--until"),
                           value, error))
                return false;
            QDateTime moment;
            // The edge tells how a whole day is meant: as the usage text says, a day given to
            // --until is included.
            if (!ParseJournalWhen(value, now, since ? TWhenEdge::weSince : TWhenEdge::weUntil,
                                  moment, error))
                return false;
            (since ? request.Filter.From : request.Filter.To) = moment.toMSecsSinceEpoch();
        } else if (!totals && IsOption(word, "--name")) {
            if (!TakeValue(words, i, QStringLiteral("--name"), value, error))
                return false;
            request.Filter.Name = value;
        } else if (totals && IsOption(word, "--by")) {
            if (!TakeValue(words, i, QStringLiteral("--by"), value, error))
                return false;
            // Compared with case, so "Day" is refused. If --by is repeated, the last one counts.
            if (value == u"name")
                request.Grouping = TJournalGrouping::ByName;
            else if (value == u"day")
                request.Grouping = TJournalGrouping::ByDay;
            else if (value == u"week")
                request.Grouping = TJournalGrouping::ByWeek;
            else if (value == u"month")
                request.Grouping = TJournalGrouping::ByMonth;
            else {
                error = QCoreApplication::translate("vazivazorctl",
                                                    "--by takes name, day, week or month");
                return false;
            }
        } else if (IsOption(word, "--journal")) {
            if (!TakeValue(words, i, QStringLiteral("--journal"), value, error))
                return false;
            // An empty name has to be refused, since RunJournalCommand takes an empty JournalFile
            // to mean the program's own journal.
            if (value.isEmpty()) {
                error = QCoreApplication::translate("vazivazorctl", "--journal needs a file name");
                return false;
            }
            request.JournalFile = value;
        } else if (word == u"--csv" || word == u"--json") {
            // Refuses any second format word, even the same one again.
            if (formatGiven) {
                error = QCoreApplication::translate("vazivazorctl", "give either --csv or --json");
                return false;
            }
            formatGiven = true;
            request.Format = word == u"--csv" ? TJournalRequest::jfCsv : TJournalRequest::jfJson;
        } else {
            // Tells a mistyped option from a stray word: "log --by" is an unknown option, while
            // "log work" is told that log takes no value.
            error =
                word.startsWith(u'-')
                    ? QCoreApplication::translate("vazivazorctl", "unknown option \"%1\"").arg(word)
                    : QCoreApplication::translate("vazivazorctl",
                                                  "%1 takes no value, but \"%2\" was given")
                          .arg(totals ? QStringLiteral("total") : QStringLiteral("log"), word);
            return false;
        }
    }
    // Checked only when both ends are given; one alone leaves the other side open. Equal moments
    // are refused too, as is --since 2026-12-05 with --until 2026-12-01.
    if (request.Filter.From && request.Filter.To && *request.Filter.From >= *request.Filter.To) {
        error = QCoreApplication::translate("vazivazorctl", "--since must come before --until");
        return false;
    }
    return true;
}
