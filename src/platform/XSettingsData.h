#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>
#include <optional>

// The settings an XSETTINGS manager publishes in the _XSETTINGS_SETTINGS
// property of its selection window: names to integers (int), strings
// (QByteArray) and colours (a list of four ints). Empty when the data is
// malformed; nothing past its end is read.
std::optional<QHash<QByteArray, QVariant>> ParseXSettings(const QByteArray &data);
