#pragma once

#include <QString>

class TPropertyTable; // the table of persistent properties; see core/PropInfo.h

// Base of every object that can be copied with Assign and stored by the
// property INI engine. A persistable class publishes its property table.
class TPersistent
{
public:
    virtual ~TPersistent() = default;

    // Copies the state of source into this object. The base asks the source
    // to assign itself (AssignTo); when nobody knows how, EConvertError.
    virtual void Assign(const TPersistent *source);

    // The class name as the property engine and error messages show it.
    virtual QString ClassName() const { return QStringLiteral("TPersistent"); }

    // The persistent properties of the most derived class, its bases'
    // entries included; nullptr when the class publishes none.
    virtual const TPropertyTable *PropertyTable() const { return nullptr; }

protected:
    virtual void AssignTo(TPersistent *dest) const;
};
