/*
 * Gives Qt's accessibility layer a static-text interface for each read-out pane, made by a factory
 * that the pane's constructor installs. Names, values and text ranges are all drawn from Value,
 * which asks the pane at that moment, so no copy of the text can go stale.
 */
#include "ui/ReadoutPaneAccessible.h"

#include "ui/ReadoutPane.h"

#include <mutex>

namespace {

QAccessibleInterface *ReadoutPaneFactory(const QString &className, QObject *object)
{
    // For another class the answer is null, which lets Qt go on to its other factories.
    if (className == QLatin1String("TReadoutPane"))
        if (auto *pane = qobject_cast<TReadoutPane *>(object))
            return new TReadoutPaneAccessible(pane);
    return nullptr;
}

} // namespace

TReadoutPaneAccessible::TReadoutPaneAccessible(TReadoutPane *pane)
    : QAccessibleWidget(pane, QAccessible::StaticText)
{}

void TReadoutPaneAccessible::Install()
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(ReadoutPaneFactory); });
}

void *TReadoutPaneAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without this Qt would not find the text interface, which QAccessibleWidget does not offer by
    // itself.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString TReadoutPaneAccessible::Value() const
{
    return static_cast<const TReadoutPane *>(widget())->Text();
}

QString TReadoutPaneAccessible::text(QAccessible::Text textKind) const
{
    switch (textKind) {
    case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? Value() : name;
    }
    case QAccessible::Value:
    case QAccessible::Description:
        return Value();
    default:
        return QAccessibleWidget::text(textKind);
    }
}

void TReadoutPaneAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString TReadoutPaneAccessible::text(int startOffset, int endOffset) const
{
    const QString value = Value();
    // A negative or too large end means the end of the text: for "12:34", 3 and -1 give "34",
    // while 9 and 20 are both brought to 5 and give an empty string.
    if (endOffset < 0 || endOffset > value.size())
        endOffset = static_cast<int>(value.size());
    startOffset = qBound(0, startOffset, endOffset);
    return value.mid(startOffset, endOffset - startOffset);
}

int TReadoutPaneAccessible::characterCount() const
{
    return static_cast<int>(Value().size());
}

QString TReadoutPaneAccessible::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
