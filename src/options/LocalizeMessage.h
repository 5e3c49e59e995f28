#pragma once

#include <QString>

// The text to show for a message of the program's library units. Every
// message of the property engine, the string stack and the date-time
// reader passes through here just before its error is raised; this is the
// one place where a translation would go. It returns the text unchanged.
QString LocalizeMessage(const QString &text);
