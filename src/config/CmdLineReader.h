#pragma once

#include "config/CmdLineParameterList.h"

#include <QStringList>

class TCmdLineReader;

// Offered every parsed argument before it is stored. paramIdx counts the
// arguments from 1 (the first one after the program name); clearing
// AcceptThisParam keeps the pair out of the list.
using TCmdLineParamEvent = void (*)(TCmdLineReader *sender, int paramIdx, const QString &paramArg,
                                    const QString &paramValue, bool &AcceptThisParam);

// Splits the program's arguments into (name, value) pairs:
//   -name or /name          name, no value
//   -name:value, /name:a:b  name and value (the value starts after the first ':')
//   anything else           a plain value with an empty name
// Only one leading '-' or '/' is removed, so --help gives the name "-help".
// Names are lower-cased; values are kept as written.
class TCmdLineReader
{
public:
    // arguments: the process's arguments in order, the program name excluded.
    explicit TCmdLineReader(QStringList arguments = {});

    // Parses the arguments into the list; a second call does nothing.
    void ReadCommandLine();

    bool DoneReading() const { return FDoneReading; }
    TCmdLineParamEvent OnCmdLineParam() const { return FOnCmdLineParam; }
    void SetOnCmdLineParam(TCmdLineParamEvent handler) { FOnCmdLineParam = handler; }

    int Count() const { return FParameters.Count(); }
    const TCmdLineParameter &GetParameter(int index) const { return FParameters.GetItem(index); }
    QString GetParamArg(int index) const { return GetParameter(index).ParamArg(); }
    QString GetParamValue(int index) const { return GetParameter(index).ParamValue(); }

    // 0-based index of the first parameter with this name (letter case
    // ignored), or -1.
    int IndexOfArg(const QString &theArg) const;
    bool HasArg(const QString &theArg) const { return IndexOfArg(theArg) >= 0; }
    // The value of the first parameter with this name; empty when absent.
    QString ValueOfArg(const QString &theArg) const;

    // Splits one argument into its lower-cased name and its value.
    static void SplitArgument(const QString &argument, QString &name, QString &value);

private:
    QStringList FArguments;
    TCmdLineParameterList FParameters;
    TCmdLineParamEvent FOnCmdLineParam = nullptr;
    bool FDoneReading = false;
};
