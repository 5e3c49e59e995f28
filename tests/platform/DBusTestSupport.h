#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcessEnvironment>
#include <QStringList>

// Helpers for tests whose service and client share one thread: every wait
// keeps the event loop turning so that the service can answer.

// A second connection to the session bus, as another program would have.
QDBusConnection ClientConnection(const QString &name = QStringLiteral("vv-test-client"));

// Sends call and returns the answer (an error message on timeout).
QDBusMessage CallAndWait(const QDBusConnection &connection, const QDBusMessage &call,
                         int timeoutMs = 10000);

QDBusMessage NewRemoteCall(const QString &service, const char *method, const QVariantList &args);

struct TProcessResult
{
    int ExitCode = -1;
    bool Crashed = false;
    QByteArray Out;
    QByteArray Err;
};

// Runs a program to its end while the event loop keeps turning.
TProcessResult
RunProcess(const QString &program, const QStringList &arguments,
           const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment(),
           int timeoutMs = 30000);

QString CtlProgram();  // the built vazivazorctl
QString StubProgram(); // the test program that serves a fake timer on the bus

// The bus's owner of name (a unique connection name), empty when none.
QString NameOwner(const QString &name);
