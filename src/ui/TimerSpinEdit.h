#pragma once

#include <QSpinBox>

// A spin edit for one part of a time value. Its arrows step within
// 0 .. ArrowMaximum, but typing is not limited to that range: a typed value
// above the maximum stays as typed (the time value's setters judge it when
// the dialog is read back), and an empty edit reads as 0.
class TTimerSpinEdit : public QSpinBox
{
    Q_OBJECT

public:
    explicit TTimerSpinEdit(QWidget *parent = nullptr);

    void SetArrowMaximum(int maximum);
    int ArrowMaximum() const { return FArrowMaximum; }

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    QValidator::State validate(QString &input, int &pos) const override;
    int valueFromText(const QString &text) const override;

private:
    int FArrowMaximum = 99;
};
