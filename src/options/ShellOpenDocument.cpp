#include "options/ShellOpenDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// "scheme:..." as in http://, mailto: or file:// addresses.
bool IsAddress(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

bool StartOpener(const QString &program, QStringList arguments, const QString &document,
                 const QString &directory)
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return false;
    arguments.append(document);
    return QProcess::startDetached(path, arguments, directory);
}

} // namespace

bool ShellOpenDocument(const QString &fileName, const QString &parameters, const QString &directory,
                       const QString &verb, int showCmd)
{
    Q_UNUSED(parameters);
    Q_UNUSED(showCmd);
    if (fileName.isEmpty())
        return false;
    if (!verb.isEmpty() && verb.compare(QLatin1StringView("open"), Qt::CaseInsensitive) != 0)
        return false;

    // A file name goes as an absolute path, so that no name can be taken for
    // an option of the opener.
    QString document = fileName;
    if (!IsAddress(document))
        document = QFileInfo(QDir(directory.isEmpty() ? QDir::currentPath() : directory), fileName)
                       .absoluteFilePath();

    return StartOpener(QStringLiteral("xdg-open"), {}, document, directory) ||
           StartOpener(QStringLiteral("gio"), {QStringLiteral("open")}, document, directory);
}
