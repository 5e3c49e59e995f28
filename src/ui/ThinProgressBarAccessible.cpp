/*
 * Gives Qt's accessibility layer a value to read from the bar: the installed factory wraps a bar
 * in an interface that asks the widget at each request.
 */
#include "ui/ThinProgressBarAccessible.h"

#include "ui/ThinProgressBar.h"

#include <mutex>

namespace {

// Null tells Qt that this factory does not handle the object, so that it can try others.
QAccessibleInterface *ThinProgressBarFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TThinProgressBar"))
        if (auto *bar = qobject_cast<TThinProgressBar *>(object))
            return new TThinProgressBarAccessible(bar);
    return nullptr;
}

} // namespace

TThinProgressBarAccessible::TThinProgressBarAccessible(TThinProgressBar *bar)
    : QAccessibleWidget(bar, QAccessible::ProgressBar)
{}

void TThinProgressBarAccessible::Install()
{
    // Each bar's constructor comes here, and the flag keeps the factory from being registered
    // again.
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(ThinProgressBarFactory); });
}

void *TThinProgressBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

const TThinProgressBar *TThinProgressBarAccessible::Bar() const
{
    return static_cast<const TThinProgressBar *>(widget());
}

QVariant TThinProgressBarAccessible::currentValue() const
{
    // Capped at the total: 12 of 10 parts reads as 10.
    return qMin(Bar()->PartsComplete(), Bar()->TotalParts());
}

QVariant TThinProgressBarAccessible::maximumValue() const
{
    return Bar()->TotalParts();
}
