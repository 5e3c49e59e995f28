/*
 * Turns the text of a version section into a TVersionData. ParseVersionData checks the header
 * line, then walks the remaining lines, remembering the current section and passing values to the
 * small parsers above it. Whether the fixed part is valid is settled only after the last line,
 * because flags may come before the version number.
 */
#include "config/VersionData.h"

#include <QSet>

namespace {

QString UnescapeValue(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Both characters of an escape are consumed together, so a doubled backslash followed by n
        // gives one backslash and the letter n, not a line break. Any other pair, and a lone
        // backslash at the end, stays as written.
        if (c == u'\\' && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == u'n' || next == u'\\') {
                out += next == u'n' ? QChar(u'\n') : QChar(u'\\');
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool ParseFileVersion(QStringView text, quint16 (&numbers)[4])
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const uint value = parts.at(i).toUInt(&ok, 10);
        // toUInt accepts a leading plus sign, so that is refused separately. Numbers are stored as
        // they are read: "1.2.x.4" returns false with 1 and 2 already written, which the caller
        // must clear.
        if (!ok || value > 0xFFFF || parts.at(i).startsWith(u'+'))
            return false;
        numbers[i] = static_cast<quint16>(value);
    }
    return true;
}

quint32 ParseFlags(QStringView text)
{
    bool ok = false;
    const uint value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                           ? text.mid(2).toUInt(&ok, 16)
                           : text.toUInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

std::optional<QString> TVersionData::StringValue(const QString &key) const
{
    for (const auto &[entryKey, value] : Strings) {
        // An entry with an empty value returns an empty string, which differs from the nullopt for
        // a missing key.
        if (entryKey == key)
            return value;
    }
    return std::nullopt;
}

std::optional<TVersionData> ParseVersionData(const QByteArray &section)
{
    const qsizetype end = section.indexOf('\0');
    const QString text = QString::fromUtf8(end >= 0 ? section.left(end) : section);
    // The lines are views into text, so text must outlive them; whatever goes into data is copied.
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    const auto withoutCr = [](QStringView line) {
        return line.endsWith(u'\r') ? line.chopped(1) : line;
    };
    if (lines.isEmpty() || withoutCr(lines.front()) != QLatin1String(VersionDataHeader))
        return std::nullopt;

    enum class TSection
    {
        None,
        Fixed,
        Strings
    } current = TSection::None;
    TVersionData data;
    bool flagsSeen = false;
    QSet<QString> keysSeen;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringView line = withoutCr(lines.at(i));
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            if (line == QLatin1String("[Fixed]"))
                current = TSection::Fixed;
            else if (line == QLatin1String("[Strings]"))
                current = TSection::Strings;
            else
                current = TSection::None;
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QStringView key = line.left(equals);
        const QStringView value = line.mid(equals + 1);
        if (current == TSection::Fixed) {
            // A malformed version leaves HasFixedInfo false, so a later FileVersion line is still
            // tried.
            if (key == QLatin1String("FileVersion") && !data.HasFixedInfo)
                data.HasFixedInfo = ParseFileVersion(value, data.Numbers);
            else if (key == QLatin1String("FileFlags") && !flagsSeen) {
                data.FileFlags = ParseFlags(value);
                // Set even when the flags could not be parsed and became 0, so a later FileFlags
                // line is ignored.
                flagsSeen = true;
            }
        } else if (current == TSection::Strings) {
            const QString name = key.toString();
            if (!keysSeen.contains(name)) {
                keysSeen.insert(name);
                data.Strings.append({name, UnescapeValue(value)});
            }
        }
    }
    // Removes numbers left by a partly parsed version, and flags that have no version to belong
    // to.
    if (!data.HasFixedInfo) {
        data.FileFlags = 0;
        std::fill(std::begin(data.Numbers), std::end(data.Numbers), quint16(0));
    }
    return data;
}
