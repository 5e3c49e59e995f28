/*
 * Decodes a binary XSETTINGS block into a hash of names and values. A bounds-checked reader walks
 * the bytes once from front to back, first the header and then one setting after another. The
 * first read that fails, or a type it does not know, ends the parse with nullopt, so a caller does
 * not get a partial result. When a name occurs twice, the later value stays.
 */
#include "platform/XSettingsData.h"

#include <QtEndian>

namespace {

enum TSettingType : quint8
{
    stInteger = 0,
    stString = 1,
    stColor = 2
};

// Holds a reference, so the array must outlive the reader. FAt never passes the array's size, and
// a read that fails leaves it where it was.
class TReader
{
public:
    TReader(const QByteArray &data, bool bigEndian) : FData(data), FBigEndian(bigEndian) {}

    bool Skip(qsizetype count)
    {
        // Compared with what remains, since FAt + count could overflow.
        if (count < 0 || count > FData.size() - FAt)
            return false;
        FAt += count;
        return true;
    }
    bool Card8(quint8 &value)
    {
        if (FAt >= FData.size())
            return false;
        value = static_cast<quint8>(FData[FAt++]);
        return true;
    }
    bool Card16(quint16 &value) { return Number(value); }
    bool Card32(quint32 &value) { return Number(value); }
    bool Bytes(qsizetype count, QByteArray &value)
    {
        if (count < 0 || count > FData.size() - FAt)
            return false;
        value = FData.mid(FAt, count);
        FAt += count;
        return true;
    }
    // Skips to the next multiple of four after count bytes.
    bool SkipPadding(qsizetype count) { return Skip((4 - count % 4) % 4); }

private:
    template <typename T> bool Number(T &value)
    {
        if (qsizetype(sizeof(T)) > FData.size() - FAt)
            return false;
        // The position need not be aligned for T; the endian functions read from any address.
        const uchar *at = reinterpret_cast<const uchar *>(FData.constData()) + FAt;
        value = FBigEndian ? qFromBigEndian<T>(at) : qFromLittleEndian<T>(at);
        FAt += sizeof(T);
        return true;
    }

    const QByteArray &FData;
    bool FBigEndian;
    qsizetype FAt = 0;
};

} // namespace

std::optional<QHash<QByteArray, QVariant>> ParseXSettings(const QByteArray &data)
{
    if (data.isEmpty())
        return std::nullopt;
    // The first byte is the byte order: 0 LSBFirst, 1 MSBFirst.
    TReader reader(data, data[0] != 0);
    quint32 serial = 0;
    quint32 count = 0;
    // Twelve bytes: the byte order with its padding, the serial and the count. The serial is read
    // only to get past it.
    if (!reader.Skip(4) || !reader.Card32(serial) || !reader.Card32(count))
        return std::nullopt;
    QHash<QByteArray, QVariant> settings;
    for (quint32 i = 0; i < count; ++i) {
        quint8 type = 0;
        quint16 nameLength = 0;
        QByteArray name;
        quint32 lastChange = 0;
        // A name of 5 bytes is followed by 3 of padding, one of 8 by none, since (4 - 0) % 4 is 0.
        if (!reader.Card8(type) || !reader.Skip(1) || !reader.Card16(nameLength) ||
            !reader.Bytes(nameLength, name) || !reader.SkipPadding(nameLength) ||
            !reader.Card32(lastChange))
            return std::nullopt;
        switch (type) {
        case stInteger: {
            quint32 value = 0;
            if (!reader.Card32(value))
                return std::nullopt;
            // The 32 bits are taken as signed: 0xFFFFFFFF is stored as -1.
            settings.insert(name, static_cast<qint32>(value));
            break;
        }
        case stString: {
            quint32 length = 0;
            QByteArray value;
            // The length is checked before it is cast, so a huge one cannot turn negative where
            // qsizetype has 32 bits.
            if (!reader.Card32(length) || length > quint32(data.size()) ||
                !reader.Bytes(qsizetype(length), value) || !reader.SkipPadding(qsizetype(length)))
                return std::nullopt;
            settings.insert(name, value);
            break;
        }
        case stColor: {
            quint16 red = 0, green = 0, blue = 0, alpha = 0;
            if (!reader.Card16(red) || !reader.Card16(green) || !reader.Card16(blue) ||
                !reader.Card16(alpha))
                return std::nullopt;
            settings.insert(name, QVariantList{red, green, blue, alpha});
            break;
        }
        default:
            // The size of an unknown type's value is not known, so the settings after it could not
            // be found.
            return std::nullopt;
        }
    }
    return settings;
}
