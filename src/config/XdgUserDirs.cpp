#include "config/XdgUserDirs.h"

#include "core/UserFile.h"

#include <QList>

namespace {

// The value between double quotes with backslash escapes removed, or the
// bare text when it is not quoted.
QString UnquoteShellValue(const QString &text)
{
    if (!text.startsWith(u'"'))
        return text;
    QString out;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'"')
            return out;
        if (c == u'\\' && i + 1 < text.size())
            out += text.at(++i);
        else
            out += c;
    }
    return {}; // no closing quote
}

} // namespace

QString XdgUserDirFromText(const QByteArray &text, const QString &key, const QString &home)
{
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &bytes : lines) {
        const QString line = QString::fromUtf8(bytes).trimmed();
        if (line.startsWith(u'#'))
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || line.left(equals).trimmed() != key)
            continue;
        QString value = UnquoteShellValue(line.mid(equals + 1).trimmed());
        for (const QLatin1String homeVar : {QLatin1String("${HOME}"), QLatin1String("$HOME")}) {
            if (value == homeVar || value.startsWith(homeVar + u'/')) {
                value = home + value.mid(homeVar.size());
                break;
            }
        }
        return value.startsWith(u'/') ? value : QString();
    }
    return {};
}

QString ReadXdgUserDir(const QString &userDirsFile, const QString &key, const QString &home)
{
    // A FIFO or a link to a device is refused rather than read for ever.
    const UserFile::TReadResult read = UserFile::Read(userDirsFile);
    if (read.Status != UserFile::TReadStatus::Read)
        return {};
    return XdgUserDirFromText(read.Bytes, key, home);
}
