#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// Reads a journal as another program does: through the sqlite3 command-line
// tool, one line per row, fields separated by "|". Empty on failure, with
// the tool's complaint in error.
inline QString SqliteQuery(const QString &fileName, const QString &sql, QString *error = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), QStringLiteral("-cmd"),
                                           QStringLiteral(".timeout 5000"), fileName, sql});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        if (error)
            *error = QString::fromLocal8Bit(tool.readAllStandardError()) + tool.errorString();
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

inline void WriteBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
