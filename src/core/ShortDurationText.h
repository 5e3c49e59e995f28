#pragma once

#include <QString>

// A length of time as a notification says it: m:ss, or h:mm:ss from an
// hour on ("4:05", "1:02:03").
QString ShortDurationText(quint32 seconds);
