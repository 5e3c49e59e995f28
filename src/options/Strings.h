#pragma once

#include "core/Persistent.h"

#include <QString>

// A list of text lines as the property engine sees it: an object held by a
// property that is a string list has its lines stored in a section of
// their own.
class TStrings : public TPersistent
{
public:
    QString ClassName() const override { return QStringLiteral("TStrings"); }

    virtual int Count() const = 0;
    virtual QString Get(int index) const = 0;
    virtual void Clear() = 0;
    virtual void Add(const QString &line) = 0;
};
