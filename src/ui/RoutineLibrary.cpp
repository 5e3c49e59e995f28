/*
 * Keeps the routines in memory and rereads the file only when its modification time or size
 * differs from those remembered. Each access through Routines or Find goes through Refresh first,
 * so edits made outside the program are picked up without a file watcher.
 */
#include "ui/RoutineLibrary.h"

#include "core/RoutineFile.h"
#include "core/ShippedRoutines.h"

#include <QFileInfo>

TRoutineLibrary::TRoutineLibrary(QString fileName, bool savingAllowed, QObject *parent)
    : QObject(parent), FFileName(std::move(fileName)), FSavingAllowed(savingAllowed)
{}

const std::vector<TRoutine> &TRoutineLibrary::Routines()
{
    Refresh();
    return FRoutines;
}

// The pointer leads into FRoutines, so a later reload or Save can leave it dangling; use it at
// once or copy the routine.
const TRoutine *TRoutineLibrary::Find(const QString &name)
{
    const QString wanted = name.trimmed();
    for (const TRoutine &routine : Routines())
        if (routine.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &routine;
    return nullptr;
}

void TRoutineLibrary::Save(const std::vector<TRoutine> &routines)
{
    if (!FSavingAllowed)
        return;
    RoutineFile::Save(FFileName, routines);
    FRoutines = routines;
    // Remembering the new stamp keeps the next Refresh from rereading what was just written.
    const QFileInfo info(FFileName);
    FStamp = info.lastModified();
    FSize = info.size();
    FLoaded = true;
}

void TRoutineLibrary::Refresh()
{
    const QFileInfo info(FFileName);
    const QDateTime stamp = info.exists() ? info.lastModified() : QDateTime();
    const qint64 size = info.exists() ? info.size() : -1;
    // A missing file gives an invalid time and size -1, the same as the initial fields; without
    // FLoaded the shipped routines would never be loaded.
    if (FLoaded && stamp == FStamp && size == FSize)
        return;
    RoutineFile::TLoaded loaded = RoutineFile::Load(FFileName);
    FRoutines = loaded.FromFile ? std::move(loaded.Routines) : ShippedRoutines();
    FStamp = stamp;
    FSize = size;
    FLoaded = true;
    if (!loaded.Problem.isEmpty() && !FTold.contains(loaded.Problem)) {
        FTold.insert(loaded.Problem);
        emit Problem(loaded.Problem);
    }
}
