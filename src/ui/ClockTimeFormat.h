#pragma once

#include <QLocale>
#include <QString>

// The locale's long time format without the time zone, as a clock shows the
// time: "HH:mm:ss" from "HH:mm:ss t", and "H:mm:ss" from Spanish
// "H:mm:ss (t)", brackets and all.
QString ClockTimeFormat(const QLocale &locale);
