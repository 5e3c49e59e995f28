#pragma once

#include <QProcess>
#include <QString>

// A virtual X server (Xvfb) of the test's own, on the first free display
// number, so that a panel started on it cannot take the notification area
// of the shared test desktop. It ends with the object.
class TPrivateXServer
{
public:
    TPrivateXServer() = default;
    ~TPrivateXServer();

    TPrivateXServer(const TPrivateXServer &) = delete;
    TPrivateXServer &operator=(const TPrivateXServer &) = delete;

    bool Start(int timeoutMs = 30000);
    // ":N"
    QString Display() const { return FDisplay; }
    QString ErrorText() const { return FError; }

private:
    QProcess FProcess;
    QString FDisplay;
    QString FError;
};
