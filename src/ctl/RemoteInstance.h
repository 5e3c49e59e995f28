#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>

// One running program on the session bus, reached by its own bus name.
struct TRemoteInstance
{
    QString Service; // com.mirrowen.VaziVazor.pid<PID>
    quint32 Pid = 0;
    QString TitleId; // empty when the instance did not tell it
};

// Finds the running instances by their bus names, ordered by process id.
bool ListRemoteInstances(const QDBusConnection &bus, QList<TRemoteInstance> &instances,
                         QString &error);

// Runs a timer command; with wait false the command is only sent.
bool SendRemoteCommand(const QDBusConnection &bus, const TRemoteInstance &instance, quint32 command,
                       quint32 argument, bool wait, QString &error);

// Runs the routine of that name, waiting for the answer.
bool SendRemoteRoutine(const QDBusConnection &bus, const TRemoteInstance &instance,
                       const QString &name, QString &error);

bool SendRemoteQuery(const QDBusConnection &bus, const TRemoteInstance &instance, quint32 query,
                     quint32 &answer, QString &error);
