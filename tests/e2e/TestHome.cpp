/*
 * Lays out a temporary tree once at construction; the environment and both searches then derive
 * their paths from that same root, so they agree on where the home is.
 */
#include "TestHome.h"

#include <QDir>
#include <QDirIterator>

TTestHome::TTestHome()
{
    QDir root(FRoot.path());
    root.mkpath(QStringLiteral("home/.config"));
    root.mkpath(QStringLiteral("cache"));
}

QString TTestHome::Path() const
{
    return FRoot.filePath(QStringLiteral("home"));
}

QProcessEnvironment TTestHome::Environment() const
{
    // Read at each call, so variables the test has set by then, such as DISPLAY, are passed on.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), Path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), Path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), Path() + QStringLiteral("/.local/state"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), FRoot.filePath(QStringLiteral("cache")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // An inherited path could make Qt look for the xcb plugin in the wrong place.
    env.remove(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"));
    return env;
}

QString TTestHome::FindFile(const QString &fileName) const
{
    // Without Hidden the search would not enter .config.
    QDirIterator it(Path(), {fileName}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QStringList TTestHome::AllFiles() const
{
    const QDir home(Path());
    QStringList files;
    QDirIterator it(Path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << home.relativeFilePath(it.next());
    // The iterator promises no order; sorting makes lists comparable.
    files.sort();
    return files;
}
