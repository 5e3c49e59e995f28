/*
 * Keeps two limits apart: the range of QSpinBox stays open for typing, while FArrowMaximum bounds
 * only stepping.
 */
#include "ui/TimerSpinEdit.h"

#include <algorithm>
#include <limits>

TTimerSpinEdit::TTimerSpinEdit(QWidget *parent) : QSpinBox(parent)
{
    setRange(0, std::numeric_limits<int>::max());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void TTimerSpinEdit::SetArrowMaximum(int maximum)
{
    FArrowMaximum = maximum;
}

void TTimerSpinEdit::stepBy(int steps)
{
    // Added in 64 bits because a typed value near the int maximum would overflow.
    const qint64 stepped = qint64(value()) + steps;
    // With maximum 99, one step down from a typed 150 gives 99, not 149.
    setValue(static_cast<int>(std::clamp<qint64>(stepped, 0, FArrowMaximum)));
    selectAll();
}

QAbstractSpinBox::StepEnabled TTimerSpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    StepEnabled enabled = StepNone;
    if (value() < FArrowMaximum)
        enabled |= StepUpEnabled;
    if (value() > 0)
        enabled |= StepDownEnabled;
    return enabled;
}

QValidator::State TTimerSpinEdit::validate(QString &input, int &pos) const
{
    // QSpinBox rates empty text Intermediate and would restore the previous value; Acceptable lets
    // valueFromText supply 0.
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;
    return QSpinBox::validate(input, pos);
}

int TTimerSpinEdit::valueFromText(const QString &text) const
{
    if (text.trimmed().isEmpty())
        return 0;
    return QSpinBox::valueFromText(text);
}
