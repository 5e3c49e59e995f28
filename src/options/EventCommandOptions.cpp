/*
 * Keeps one command line per timer event and a time limit, and gives the property engine a table
 * with a text entry for each event. The table's setters and direct callers both pass through
 * SetCommand and SetTimeoutSeconds, so values from either side are normalised and checked alike.
 */
#include "options/EventCommandOptions.h"

#include "core/PropInfo.h"

#include <algorithm>

namespace {
using T = TEventCommandOptions;
} // namespace

TEventCommandOptions::TEventCommandOptions()
{
    Initialize();
}

const QString &TEventCommandOptions::SectionName()
{
    static const QString name = QStringLiteral("EventCommands");
    return name;
}

const TPropertyTable *TEventCommandOptions::PropertyTable() const
{
    static const TPropertyTable table = [] {
        TPropertyTableBuilder<T> builder;
        // The lambdas capture the event by value, as the loop variable is gone by the time the
        // table is used.
        for (const TTimerEvent event : AllTimerEvents)
            builder.Text(
                TimerEventKey(event), QStringLiteral("string"),
                [event](const T &options) { return options.GetCommand(event); },
                [event](T &options, const QString &value) { options.SetCommand(event, value); });
        builder.Integer(QStringLiteral("TimeoutSeconds"), QStringLiteral("Cardinal"),
                        &T::GetTimeoutSeconds, &T::SetTimeoutSeconds);
        return builder.Build();
    }();
    return &table;
}

void TEventCommandOptions::Initialize()
{
    for (QString &command : FCommands)
        command.clear();
    FTimeoutSeconds = DefaultTimeoutSeconds;
}

void TEventCommandOptions::SetCommand(TTimerEvent event, const QString &command)
{
    QString line = command;
    for (QChar &c : line) {
        if (c == u'\n' || c == u'\r')
            c = u' ';
    }
    // Trimming follows the replacement so that line breaks at either end go too; a carriage return
    // and line feed inside the text leave two blanks.
    line = line.trimmed();
    // The limit counts UTF-16 units. If unit 2047 is the first half of a surrogate pair, the cut
    // comes after 2046, so the pair is not split.
    if (line.size() > MaxCommandLength)
        line.truncate(line.at(MaxCommandLength - 1).isHighSurrogate() ? MaxCommandLength - 1
                                                                      : MaxCommandLength);
    FCommands.at(std::size_t(event)) = line;
}

bool TEventCommandOptions::HasAnyCommand() const
{
    return std::any_of(FCommands.begin(), FCommands.end(),
                       [](const QString &command) { return !command.isEmpty(); });
}

void TEventCommandOptions::SetTimeoutSeconds(quint32 value)
{
    // Accepts 1 to 86400.
    if (value != 0 && value <= MaxTimeoutSeconds)
        FTimeoutSeconds = value;
}
