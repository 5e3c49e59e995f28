#include "config/CmdLineReader.h"

TCmdLineReader::TCmdLineReader(QStringList arguments) : FArguments(std::move(arguments)) {}

void TCmdLineReader::SplitArgument(const QString &argument, QString &name, QString &value)
{
    name.clear();
    value.clear();
    if (argument.startsWith(u'-') || argument.startsWith(u'/')) {
        const QString rest = argument.mid(1);
        const qsizetype colon = rest.indexOf(u':');
        if (colon < 0) {
            name = rest;
        } else {
            name = rest.left(colon);
            value = rest.mid(colon + 1);
        }
    } else {
        value = argument;
    }
    // Unicode lower-casing, the same in every locale: a Turkish locale
    // must not turn -ID into a name that "id" no longer finds.
    name = name.toLower();
}

void TCmdLineReader::ReadCommandLine()
{
    if (FDoneReading)
        return;
    int paramIdx = 0;
    for (const QString &argument : std::as_const(FArguments)) {
        ++paramIdx;
        QString name;
        QString value;
        SplitArgument(argument, name, value);
        bool accept = true;
        if (FOnCmdLineParam)
            FOnCmdLineParam(this, paramIdx, name, value, accept);
        if (accept)
            FParameters.AddParameter(name, value);
    }
    FDoneReading = true;
}

int TCmdLineReader::IndexOfArg(const QString &theArg) const
{
    for (int i = 0; i < FParameters.Count(); ++i) {
        if (FParameters.GetItem(i).ParamArg().compare(theArg, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString TCmdLineReader::ValueOfArg(const QString &theArg) const
{
    const int index = IndexOfArg(theArg);
    return index >= 0 ? FParameters.GetItem(index).ParamValue() : QString();
}
