#pragma once

#include "RemoteInstance.h"

#include <QDBusConnection>
#include <QObject>
#include <QTextStream>
#include <QVariantMap>

// vazivazorctl watch: prints a line ("running 0.00:04:59") whenever the
// state or the value of an instance changes, as its PropertiesChanged
// signals tell, until the instance ends (or the user interrupts).
class TPropertyWatch : public QObject
{
    Q_OBJECT

public:
    TPropertyWatch(const QDBusConnection &bus, const TRemoteInstance &instance, QTextStream &out,
                   QObject *parent = nullptr);

    // Reads the properties, prints the first line and listens; false (with
    // error) when the instance cannot be read.
    bool Start(QString &error);

signals:
    // The instance left the bus.
    void Finished();

private slots:
    void PropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                           const QStringList &invalidated);

private:
    void Take(const QVariantMap &properties);
    void PrintIfChanged();

    QDBusConnection FBus;
    TRemoteInstance FInstance;
    QTextStream &FOut;
    QString FState;
    quint32 FValue = 0;
    QString FPrinted;
};

// The line printed for a state and a value: "running 0.00:04:59".
QString WatchLine(const QString &state, quint32 value);
