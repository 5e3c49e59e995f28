#pragma once

#include "core/PropInfo.h"

#include <QString>

// Text forms of property values, as the INI engines write and read them.
// Conversion failures raise EConvertError with the message shown.

// The names of the set's elements present in mask, in element order,
// joined by "," without blanks; the empty set gives the empty text.
QString SetToString(PPropInfo propInfo, quint32 mask);

// Reads a set text: leading blanks and "[" are skipped, names are separated
// by any run of blanks, "," and "]", and matched without regard to case.
// An unknown name raises "Invalid property element: %s".
quint32 StringToSet(PPropInfo propInfo, const QString &text);

// The ordinal of the enumeration element named by text (without regard to
// case); "Invalid property element: %s" when there is none.
qint32 StringToEnum(PPropInfo propInfo, const QString &text);

// A number in general format with up to 15 significant digits and the
// decimal separator of the user's locale.
QString FloatToText(double value);

// Reads a number written by FloatToText; "'%s' is not a valid floating
// point value" when the text is none.
double TextToFloat(const QString &text);

// Removes one pair of enclosing double or single quotes: a text that
// begins with a quote and ends with the same quote loses both (a lone quote
// becomes the empty text). Any other text is returned as it is.
QString UnquoteText(const QString &text);
