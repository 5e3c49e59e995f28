#include "config/FileCopyAside.h"

#include <QFile>
#include <QSaveFile>

QString CopyFileAside(const QString &fileName, QString &error)
{
    const QString copyName = fileName + QStringLiteral(".bad");
    QFile source(fileName);
    if (!source.open(QIODevice::ReadOnly)) {
        error = source.errorString();
        return {};
    }
    QSaveFile copy(copyName);
    if (!copy.open(QIODevice::WriteOnly)) {
        error = copy.errorString();
        return {};
    }
    constexpr qint64 ChunkSize = 1 << 16;
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(ChunkSize);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError) {
            error = source.errorString();
            copy.cancelWriting();
            return {};
        }
        if (copy.write(chunk) != chunk.size())
            break; // reported by commit
    }
    if (!copy.commit()) {
        error = copy.errorString();
        return {};
    }
    return copyName;
}
