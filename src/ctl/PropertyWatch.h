#pragma once

#include "WatchCount.h"

#include <QDBusConnection>
#include <QObject>
#include <QTextStream>
#include <QTimer>
#include <QVariantMap>

// vazivazorctl watch: follows one instance's properties and prints a line
// at once, at every change, and at each second of a running count, which
// it works out itself from Value, ValueTime and Rate (the program does not
// announce its seconds). When the instance ends it prints the "gone" line
// and waits for the next instance, until the user interrupts.
//
// Without an id it follows the instance that holds com.mirrowen.VaziVazor
// (the first one started); with an id, the first instance with that id.
class TPropertyWatch : public QObject
{
    Q_OBJECT

public:
    TPropertyWatch(const QDBusConnection &bus, QTextStream &out, TWatchFormat format,
                   QString templateText, QString instanceId, bool hasInstanceId,
                   QObject *parent = nullptr);

    // Listens for instances coming and going and prints the first line;
    // false (with error) when the bus cannot be watched.
    bool Start(QString &error);

private slots:
    void NameOwnerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);
    void PropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                           const QStringList &invalidated);

private:
    // Chooses the instance to follow again (one came or went).
    void FollowInstance();
    QString ChosenService() const;
    void Print();
    void ScheduleNextSecond();

    QDBusConnection FBus;
    QTextStream &FOut;
    TWatchFormat FFormat;
    QString FTemplate;
    QString FInstanceId;
    bool FHasInstanceId;

    QString FService; // the instance followed; empty: none
    TWatchCount FCount;
    QString FPrinted;
    bool FPrintedOnce = false;
    QTimer FSecondTimer; // single shot, at the count's next second
};
