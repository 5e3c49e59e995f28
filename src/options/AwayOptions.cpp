/*
 * Sets the defaults for time away and describes the four options to the property engine by name,
 * getter and setter. Constructing an object runs Initialize, which can also be called later to
 * return to the defaults.
 */
#include "options/AwayOptions.h"

#include "core/PropInfo.h"

namespace {
using T = TAwayOptions;
} // namespace

TAwayOptions::TAwayOptions()
{
    Initialize();
}

const QString &TAwayOptions::SectionName()
{
    static const QString name = QStringLiteral("Away");
    return name;
}

const TPropertyTable *TAwayOptions::PropertyTable() const
{
    static const TPropertyTable table =
        TPropertyTableBuilder<T>()
            .Boolean(QStringLiteral("AwayWhenLocked"), &T::GetAwayWhenLocked, &T::SetAwayWhenLocked)
            .Integer(QStringLiteral("QuestionSeconds"), QStringLiteral("Cardinal"),
                     &T::GetQuestionSeconds, &T::SetQuestionSeconds)
            .Enumeration(
                QStringLiteral("ReturnChoice"), QStringLiteral("TAwayChoice"),
                {QStringLiteral("acLeaveOut"), QStringLiteral("acCount"), QStringLiteral("acAsk")},
                &T::GetReturnChoice, &T::SetReturnChoice)
            .Integer(QStringLiteral("ShortAbsenceSeconds"), QStringLiteral("Cardinal"),
                     &T::GetShortAbsenceSeconds, &T::SetShortAbsenceSeconds)
            .Build();
    return &table;
}

void TAwayOptions::Initialize()
{
    FAwayWhenLocked = true;
    FQuestionSeconds = DefaultQuestionSeconds;
    FReturnChoice = acLeaveOut;
    // The keeper's limit is in milliseconds and the option in seconds; the integer division drops
    // a part of a second, so 1500 would give 1.
    FShortAbsenceSeconds = TTimeAwayKeeper::ShortAbsenceMs / 1000;
}

// Zero is refused here, while SetShortAbsenceSeconds takes it.
void TAwayOptions::SetQuestionSeconds(quint32 value)
{
    if (value != 0)
        FQuestionSeconds = value;
}
