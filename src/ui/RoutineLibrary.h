#pragma once

#include "core/Routine.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <vector>

// The routines the user can run: those of the user's routines file, or the
// shipped ones while there is none. The file is read when the routines are
// asked for and read again only after it changed. What cannot be read in it
// is told once (Problem) and the readable routines are kept.
class TRoutineLibrary : public QObject
{
    Q_OBJECT

public:
    // savingAllowed false: Save raises nothing and writes nothing (the
    // configuration is not to be written).
    TRoutineLibrary(QString fileName, bool savingAllowed, QObject *parent = nullptr);

    const std::vector<TRoutine> &Routines();
    // The routine of that name (case-insensitive, blanks around it ignored);
    // nullptr when there is none.
    const TRoutine *Find(const QString &name);
    // Replaces the user's file with routines (EInOutError when that fails;
    // the file then stays as it was).
    void Save(const std::vector<TRoutine> &routines);
    bool SavingAllowed() const { return FSavingAllowed; }
    const QString &FileName() const { return FFileName; }

signals:
    // Something in the routines file could not be read; each text once.
    void Problem(const QString &message);

private:
    void Refresh();

    QString FFileName;
    bool FSavingAllowed;
    std::vector<TRoutine> FRoutines;
    bool FLoaded = false;
    QDateTime FStamp; // the file's modification time when it was read
    qint64 FSize = -1;
    QSet<QString> FTold;
};
