#pragma once

#include "core/Persistent.h"
#include "core/TimeAwayKeeper.h"

// What becomes of the time the user is away from a count that stands
// suspended meanwhile, and what counts as away besides idleness. Values
// only, like the other options; stored by the property INI engine in the
// section "Away" of the options file, after the alarm's section.
class TAwayOptions : public TPersistent
{
public:
    static constexpr quint32 DefaultQuestionSeconds = 600;

    TAwayOptions();

    QString ClassName() const override { return QStringLiteral("TAwayOptions"); }
    const TPropertyTable *PropertyTable() const override;

    void Initialize();

    static const QString &SectionName();

    // What the return does with the time away.
    TAwayChoice GetReturnChoice() const { return FReturnChoice; }
    void SetReturnChoice(TAwayChoice value) { FReturnChoice = value; }
    // A locked screen makes the user away at once (while idle suspension
    // is on).
    bool GetAwayWhenLocked() const { return FAwayWhenLocked; }
    void SetAwayWhenLocked(bool value) { FAwayWhenLocked = value; }
    // How long the question on the return waits for an answer before the
    // time stays left out; 0 is refused (the old value stays).
    quint32 GetQuestionSeconds() const { return FQuestionSeconds; }
    void SetQuestionSeconds(quint32 value);
    // A shorter time away is never asked about.
    quint32 GetShortAbsenceSeconds() const { return FShortAbsenceSeconds; }
    void SetShortAbsenceSeconds(quint32 value) { FShortAbsenceSeconds = value; }

private:
    bool FAwayWhenLocked;
    quint32 FQuestionSeconds;
    TAwayChoice FReturnChoice;
    quint32 FShortAbsenceSeconds;
};
