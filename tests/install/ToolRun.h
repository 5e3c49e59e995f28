#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The outcome of running an outside tool to its end.
struct TToolRun
{
    bool Finished = false; // ended by itself within the time allowed
    int ExitCode = -1;     // meaningful only when it ended normally
    QString Output;        // standard output and standard error, merged

    bool Succeeded() const { return Finished && ExitCode == 0; }
};

// Full path of the tool on PATH; empty when it is not installed.
QString FindTool(const QString &name);

// Runs the program with the arguments and waits for it; a run that takes
// longer than the time allowed is killed and reported as not finished.
TToolRun RunTool(const QString &program, const QStringList &arguments, int timeoutMs = 60000,
                 const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
