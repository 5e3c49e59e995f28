// The INI store reading whatever a file may hold, then writing into it.
#include "FuzzMemoryIniFile.h"
#include "options/IniDocument.h"
#include "options/IniFile.h"
#include "options/IntegerText.h"

#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        abort();
}

// The sections, keys and values the document shows (the first ones only,
// since each look-up searches the whole text).
QStringList Contents(const TIniDocument &document)
{
    constexpr int MaxKeys = 48;
    constexpr int MaxSections = 48;
    QStringList contents;
    int keys = 0;
    const QStringList sections = document.Sections();
    for (const QString &section :
         sections.first(std::min<qsizetype>(sections.size(), MaxSections))) {
        contents.append(u'[' + section + u']');
        for (const QString &key : document.Keys(section))
            if (keys++ < MaxKeys)
                contents.append(key + u'=' +
                                document.Value(section, key).value_or(QStringLiteral("?")));
    }
    return contents;
}

// The bytes with every line end (CR LF, LF or CR alone) made CR LF and one
// put after the last line: what a store that changed no line writes.
QByteArray WithCrLf(QByteArrayView bytes)
{
    QByteArray result;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            result += "\r\n";
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            result += bytes[i];
        }
    }
    if (!result.isEmpty() && !result.endsWith("\r\n"))
        result += "\r\n";
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));

    // Writing a document back and reading it again shows the same content.
    const TIniDocument document = TIniDocument::Parse(bytes);
    const QByteArray written = document.ToUtf8();
    const TIniDocument reread = TIniDocument::Parse(written);
    Check(Contents(document) == Contents(reread));

    // A text with neither byte-order mark comes back byte for byte, bar its
    // line ends.
    if (!bytes.startsWith("\xEF\xBB\xBF") && !bytes.startsWith("\xFF\xFE") &&
        !bytes.startsWith("\xFE\xFF"))
        Check(written == WithCrLf(bytes));

    // The store: everything read within one update (the text is read once),
    // a few keys read by a second store on the same text.
    TFuzzMemoryIniFile ini(bytes);
    ini.BeginUpdate();
    QStringList sections;
    ini.ReadSections(sections);
    sections = sections.first(std::min<qsizetype>(sections.size(), 48));
    int reads = 0;
    for (const QString &section : std::as_const(sections)) {
        QStringList keys;
        ini.ReadSection(section, keys);
        Check(ini.SectionExists(section) == !keys.isEmpty());
        for (const QString &key : std::as_const(keys)) {
            if (reads++ >= 32)
                break;
            const QString text = ini.ReadString(section, key, QString());
            Check(text.size() <= TIniFile::MaxValueLength);
            qint32 number = 0;
            if (TryStrToInt(text, number))
                Check(ini.ReadInteger(section, key, ~number) == number);
            if (reads == 1) {
                Check(ini.Sharing()->ReadString(section, key, QStringLiteral("?")) == text);
            }
        }
    }
    ini.EndUpdate();

    // A value taken from the input goes in and comes back on one line.
    const QString value =
        QString::fromUtf8(bytes.first(std::min<qsizetype>(bytes.size(), 40))).left(100);
    ini.WriteString(QStringLiteral("Fuzz"), QStringLiteral("Key"), value);
    QString expected = value;
    expected.replace(u'\r', u' ').replace(u'\n', u' ');
    Check(ini.ReadString(QStringLiteral("Fuzz"), QStringLiteral("Key"), QStringLiteral("?")) ==
          expected.trimmed());
    ini.EraseSection(QStringLiteral("Fuzz"));
    Check(!ini.SectionExists(QStringLiteral("Fuzz")));
    return 0;
}
