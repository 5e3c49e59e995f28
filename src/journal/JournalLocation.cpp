/*
 * Builds the journal's path from its arguments and the environment without looking at the disk, so
 * the folder it names may not exist yet.
 */
#include "journal/JournalLocation.h"

#include <QDir>

QString JournalDataHome()
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_DATA_HOME");
    if (!fromEnvironment.isEmpty() && QDir::isAbsolutePath(fromEnvironment))
        return QDir::cleanPath(fromEnvironment);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share"));
}

QString JournalFileLocation(const QString &dataHome, bool localMode, const QString &localConfigDir,
                            bool canWrite)
{
    if (!canWrite)
        return {};
    const QString folder =
        localMode ? localConfigDir : dataHome + QStringLiteral("/Mirrowen/vazivazor");
    // Only portable mode can end here, since the other branch appends a fixed suffix.
    if (folder.isEmpty())
        return {};
    return QDir::cleanPath(folder + QLatin1Char('/') + QLatin1String(JournalBaseName));
}
