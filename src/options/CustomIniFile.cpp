/*
 * Builds the typed reads and writes and the existence checks on the text operations that a
 * concrete store supplies. Integers go through ReadString and WriteString, and Booleans are read
 * as integers.
 */
#include "options/CustomIniFile.h"

#include "options/IntegerText.h"

bool TCustomIniFile::SectionExists(const QString &section) const
{
    QStringList keys;
    ReadSection(section, keys);
    return !keys.isEmpty();
}

bool TCustomIniFile::ValueExists(const QString &section, const QString &ident) const
{
    QStringList keys;
    ReadSection(section, keys);
    return keys.contains(ident, Qt::CaseInsensitive);
}

qint32 TCustomIniFile::ReadInteger(const QString &section, const QString &ident,
                                   qint32 defaultValue) const
{
    qint32 value = defaultValue;
    if (TryStrToInt(ReadString(section, ident, QString()), value))
        return value;
    // Returned explicitly, so the result does not depend on what a failed conversion leaves in
    // value.
    return defaultValue;
}

void TCustomIniFile::WriteInteger(const QString &section, const QString &ident, qint32 value)
{
    WriteString(section, ident, QString::number(value));
}

bool TCustomIniFile::ReadBool(const QString &section, const QString &ident, bool defaultValue) const
{
    // The default travels as 1 or 0 and so comes back unchanged when the text is malformed; 2 or
    // -1 reads as true.
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TCustomIniFile::WriteBool(const QString &section, const QString &ident, bool value)
{
    WriteString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}
