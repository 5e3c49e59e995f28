#include "config/FileCopyAside.h"

#include "core/UserFile.h"

QString CopyFileAside(const QString &fileName, QString &error)
{
    const QString copyName = fileName + QStringLiteral(".bad");
    const UserFile::TReadResult source = UserFile::Read(fileName);
    if (source.Status != UserFile::TReadStatus::Read) {
        error = source.Error;
        return {};
    }
    if (!UserFile::Replace(copyName, source.Bytes, error))
        return {};
    return copyName;
}
