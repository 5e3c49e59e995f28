#pragma once

#include "options/RTTIIniEngine.h"

class TCollection;
class TStrings;

// Writes the persistent properties of an object into a section of an INI
// store. The section is erased and written anew in the visiting order, so
// storing the same object twice gives the same store; sections of held
// objects follow the section of their owner.
//
// Texts: integers in decimal (unsigned 32-bit values as their signed
// form), with SmartProperties on a TColor as its colour text and a
// TShortCut as its shortcut text; enumerations as the element name
// ("True", "tmCountUp"); sets as element names joined by ","; strings as
// they are, in double quotes when QuoteStrings is on; floating-point
// numbers in the locale's form. A property of a kind with no text form
// raises ERTTIError.
class TRTTIIniStoreEngine : public TRTTIIniEngine
{
public:
    TRTTIIniStoreEngine();

    QString ClassName() const override { return QStringLiteral("TRTTIIniStoreEngine"); }

    // Stores instance into section of iniFile. The changes reach the store
    // together at the end: a store that fails leaves it as it was.
    void IniStore(TPersistent *instance, TCustomIniFile *iniFile, const QString &section);

    // The same on the INI file fileName, which need not exist yet.
    void IniStore(TPersistent *instance, const QString &fileName, const QString &section);

    bool GetQuoteStrings() const { return FQuoteStrings; }
    void SetQuoteStrings(bool value) { FQuoteStrings = value; }
    bool GetSmartProperties() const { return FSmartProperties; }
    void SetSmartProperties(bool value) { FSmartProperties = value; }
    const TRTTIClassNotificationEvent &GetOnBeforeStore() const { return FOnBeforeStore; }
    void SetOnBeforeStore(TRTTIClassNotificationEvent handler)
    {
        FOnBeforeStore = std::move(handler);
    }

protected:
    void HandleProperty(TPersistent &instance, PPropInfo propInfo, bool &handled) override;

private:
    void StoreObject(TPersistent *object, const QString &section);
    void StoreStrings(const TStrings &list);
    void StoreCollection(const TCollection &collection);
    void StoreClassProperty(TPersistent &instance, PPropInfo propInfo);
    QString Quoted(const QString &text) const;

    bool FQuoteStrings = false;
    bool FSmartProperties = true;
    TRTTIClassNotificationEvent FOnBeforeStore;
};
