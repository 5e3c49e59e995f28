#pragma once

#include "options/RTTIIniEngine.h"

class TCollection;
class TStrings;

// Reads the persistent properties of an object from a section of an INI
// store, in the forms TRTTIIniStoreEngine writes. A missing key leaves its
// property unchanged, and so does an integer or colour text that cannot be
// read. An enumeration or set text naming no element raises EConvertError
// "Invalid property element: %s"; the properties read before it keep their
// new values. Every value found goes through the class's setter.
class TRTTIIniLoadEngine : public TRTTIIniEngine
{
public:
    QString ClassName() const override { return QStringLiteral("TRTTIIniLoadEngine"); }

    // Loads instance from section of iniFile.
    void IniLoad(TPersistent *instance, TCustomIniFile *iniFile, const QString &section);

    // The same from the INI file fileName; when there is no such file,
    // nothing happens.
    void IniLoad(TPersistent *instance, const QString &fileName, const QString &section);

    bool GetUnquoteStrings() const { return FUnquoteStrings; }
    void SetUnquoteStrings(bool value) { FUnquoteStrings = value; }
    const TRTTIClassNotificationEvent &GetOnAfterLoad() const { return FOnAfterLoad; }
    void SetOnAfterLoad(TRTTIClassNotificationEvent handler) { FOnAfterLoad = std::move(handler); }

protected:
    void HandleProperty(TPersistent &instance, PPropInfo propInfo, bool &handled) override;

private:
    void LoadObject(TPersistent *object, const QString &section);
    void LoadStrings(TStrings &list);
    void LoadCollection(TCollection &collection);
    void LoadInteger(TPersistent &instance, PPropInfo propInfo);
    void LoadClassProperty(TPersistent &instance, PPropInfo propInfo);
    QString Unquoted(const QString &text) const;

    bool FUnquoteStrings = false;
    TRTTIClassNotificationEvent FOnAfterLoad;
};
