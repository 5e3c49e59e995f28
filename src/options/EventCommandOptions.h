#pragma once

#include "core/Persistent.h"
#include "options/TimerEvent.h"

#include <QString>
#include <array>

// The commands the user has run at the events of a count (see TTimerEvent),
// one command line each, empty for none, and the time a command may run
// before it is ended. Values only, like the other options; stored by the
// property INI engine in the section "EventCommands" of the options file,
// after the sections of the other options.
class TEventCommandOptions : public TPersistent
{
public:
    static constexpr quint32 DefaultTimeoutSeconds = 30;
    static constexpr quint32 MaxTimeoutSeconds = 24 * 3600;
    // What one line of the options file holds of a value.
    static constexpr int MaxCommandLength = 2047;

    TEventCommandOptions();

    QString ClassName() const override { return QStringLiteral("TEventCommandOptions"); }
    const TPropertyTable *PropertyTable() const override;

    void Initialize();

    static const QString &SectionName();

    const QString &GetCommand(TTimerEvent event) const { return FCommands.at(std::size_t(event)); }
    // Surrounding blanks go; a line break (which one line of the file cannot
    // hold) becomes a blank.
    void SetCommand(TTimerEvent event, const QString &command);
    // Whether any event has a command.
    bool HasAnyCommand() const;

    // Seconds a command may run; 0 and more than a day are refused (the old
    // value stays).
    quint32 GetTimeoutSeconds() const { return FTimeoutSeconds; }
    void SetTimeoutSeconds(quint32 value);

private:
    std::array<QString, TimerEventCount> FCommands;
    quint32 FTimeoutSeconds;
};
