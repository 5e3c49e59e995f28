/*
 * Reads and writes an object's properties through descriptors, without knowing its class. The
 * accessors call through the descriptor, and ordinals travel as 32-bit patterns that are narrowed
 * here according to OrdType.
 */
#include "core/PropInfo.h"

// The result points at the table's own entry, so it must not outlive the table; the first match
// wins.
PPropInfo TPropertyTable::Find(const QString &name) const
{
    for (const TPropInfo &info : FProperties)
        if (info.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &info;
    return nullptr;
}

qint32 GetOrdProp(const TPersistent &instance, PPropInfo propInfo)
{
    const quint32 bits = propInfo->GetOrdBits(instance);
    switch (propInfo->OrdType) {
    case otSByte:
        // The low eight bits are read as signed: 0xFF gives -1 here but 255 for otUByte.
        return static_cast<qint8>(static_cast<quint8>(bits));
    case otUByte:
        return static_cast<quint8>(bits);
    case otSWord:
        return static_cast<qint16>(static_cast<quint16>(bits));
    case otUWord:
        return static_cast<quint16>(bits);
    case otSLong:
    case otULong:
        break;
    }
    // An otULong above 2147483647 comes out negative with its bits intact; casting to quint32
    // restores it.
    return static_cast<qint32>(bits);
}

void SetOrdProp(TPersistent &instance, PPropInfo propInfo, qint32 value)
{
    quint32 bits = static_cast<quint32>(value);
    switch (propInfo->OrdType) {
    case otSByte:
    case otUByte:
        // Excess bits are cut without an error: 300 is passed on as 44, and -1 as 0xFF.
        bits &= 0xFFu;
        break;
    case otSWord:
    case otUWord:
        bits &= 0xFFFFu;
        break;
    case otSLong:
    case otULong:
        break;
    }
    propInfo->SetOrdBits(instance, bits);
}

double GetFloatProp(const TPersistent &instance, PPropInfo propInfo)
{
    return propInfo->GetFloat(instance);
}

void SetFloatProp(TPersistent &instance, PPropInfo propInfo, double value)
{
    propInfo->SetFloat(instance, value);
}

QString GetStrProp(const TPersistent &instance, PPropInfo propInfo)
{
    return propInfo->GetText(instance);
}

void SetStrProp(TPersistent &instance, PPropInfo propInfo, const QString &value)
{
    propInfo->SetText(instance, value);
}

TObjectRef GetObjectProp(TPersistent &instance, PPropInfo propInfo)
{
    return propInfo->GetObject(instance);
}

QString GetEnumName(PPropInfo propInfo, qint32 ordinal)
{
    if (ordinal < 0 || ordinal >= propInfo->ElementNames.size())
        return QString();
    return propInfo->ElementNames.at(ordinal);
}

qint32 GetEnumValue(PPropInfo propInfo, const QString &name)
{
    for (qsizetype i = 0; i < propInfo->ElementNames.size(); ++i)
        if (propInfo->ElementNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return qint32(i);
    // No element has index -1, so it marks an unknown name, and GetEnumName answers it with a null
    // string.
    return -1;
}
