#pragma once

#include <QAccessibleWidget>

class TThinProgressBar;

// What screen readers see of the count-down progress bar: a progress bar
// whose value is the seconds counted down so far out of the whole count-down
// (0 of 0 while no count-down runs). The value is read when asked for; it
// raises no events, so a screen reader is not made to speak every second.
class TThinProgressBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit TThinProgressBarAccessible(TThinProgressBar *bar);

    // Makes Qt use this interface for every such bar; safe to call more
    // than once.
    static void Install();

    void *interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleValueInterface: read only.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TThinProgressBar *Bar() const;
};
