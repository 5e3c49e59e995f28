#pragma once

#include <QString>

// One argument of the command line, split into its option name and value.
// The name is already lower-cased; a plain argument has an empty name.
class TCmdLineParameter
{
public:
    TCmdLineParameter(QString aParamArg, QString aParamValue)
        : FParamArg(std::move(aParamArg)), FParamValue(std::move(aParamValue))
    {}

    const QString &ParamArg() const { return FParamArg; }
    const QString &ParamValue() const { return FParamValue; }
    bool HasArg() const { return !FParamArg.isEmpty(); }
    bool HasValue() const { return !FParamValue.isEmpty(); }

private:
    const QString FParamArg;
    const QString FParamValue;
};
