/*
 * Builds the paths of the program's files from a test home and reads or writes them as plain text.
 * The option writer goes through the line writer, and the resume reader through the line reader,
 * so line ends are handled in one place each. Failure to open a file gives an empty result when
 * reading and false when writing.
 */
#include "ProgramFiles.h"

#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ProgramFiles {

QString ConfigDir(const TTestHome &home)
{
    return home.Path() + QStringLiteral("/.config/Mirrowen/vazivazor/config/");
}

QString ResumeFile(const TTestHome &home)
{
    return ConfigDir(home) + QStringLiteral("VaziVazor.resume");
}

QString OptionsFile(const TTestHome &home)
{
    return ConfigDir(home) + QStringLiteral("vazivazor-config.ini");
}

QString FormStateFile(const TTestHome &home)
{
    return ConfigDir(home) + QStringLiteral("VaziVazor-formstate.ini");
}

QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Takes off LF and CR alike; an empty line stays in the list as an empty string.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines << QString::fromUtf8(line);
    }
    return lines;
}

QMap<QChar, QString> ReadResumeFile(const QString &path)
{
    QMap<QChar, QString> values;
    // Lines without a colon in second place are skipped, and a repeated tag keeps its last value.
    // "S:120" gives S -> 120.
    for (const QString &line : ReadLines(path))
        if (line.size() >= 2 && line.at(1) == QLatin1Char(':'))
            values.insert(line.at(0), line.mid(2));
    return values;
}

bool WriteLines(const QString &path, const QStringList &lines)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray text = (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    return file.write(text) == text.size();
}

bool WriteOptions(const TTestHome &home, const QMap<QString, QString> &options)
{
    // The file is replaced as a whole, so options from an earlier call are lost.
    QStringList lines{QStringLiteral("[VaziVazor]")};
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        lines << it.key() + QLatin1Char('=') + it.value();
    return WriteLines(OptionsFile(home), lines);
}

} // namespace ProgramFiles
