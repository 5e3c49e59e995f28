/*
 * Looks a stored preset name up in a fixed table and returns its translation, or the name
 * unchanged when it is not listed.
 */
#include "ui/ShippedPresetNames.h"

#include <QCoreApplication>
#include <iterator>

namespace {

// Each name of data/VaziVazor.presets, as it is written there.
constexpr const char *Context = "ShippedPresetNames";
// The macro only marks the texts for the translation tools; its context must equal Context, or the
// lookup at run time finds nothing.
constexpr const char *Names[] = {
    QT_TRANSLATE_NOOP("ShippedPresetNames", "Black tea"),
    QT_TRANSLATE_NOOP("ShippedPresetNames", "Green tea"),
    QT_TRANSLATE_NOOP("ShippedPresetNames", "Hard-boiled egg"),
    QT_TRANSLATE_NOOP("ShippedPresetNames", "Long break"),
    QT_TRANSLATE_NOOP("ShippedPresetNames", "Pomodoro"),
    QT_TRANSLATE_NOOP("ShippedPresetNames", "Short break"),
    QT_TRANSLATE_NOOP("ShippedPresetNames", "Soft-boiled egg"),
};

} // namespace

QString ShippedPresetNames::Shown(const QString &storedName)
{
    for (const char *name : Names) {
        if (storedName == QLatin1String(name))
            return QCoreApplication::translate(Context, name);
    }
    return storedName;
}
