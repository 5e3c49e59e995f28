/*
 * Writes an object tree into INI sections, one section for each object. StoreObject erases the
 * section, lets FOnBeforeStore run, walks the properties and then adds list lines or collection
 * items; StoreClassProperty and StoreCollection call it again for held objects. InSection switches
 * FCurSection for each level and puts it back, so an owner can go on writing after a nested
 * object. All of it runs inside one RunOnStore update, and an error at any depth cancels the whole
 * store.
 */
#include "options/RTTIIniStoreEngine.h"

#include "options/Collection.h"
#include "options/Color.h"
#include "options/IniFile.h"
#include "options/PropertyText.h"
#include "options/ShortCut.h"
#include "options/Strings.h"

TRTTIIniStoreEngine::TRTTIIniStoreEngine() = default;

void TRTTIIniStoreEngine::IniStore(TPersistent *instance, TCustomIniFile *iniFile,
                                   const QString &section)
{
    CheckArguments(instance, iniFile, section, QStringLiteral("Cannot store instance using RTTI"));
    RunOnStore(iniFile, [&] { StoreObject(instance, section); });
}

void TRTTIIniStoreEngine::IniStore(TPersistent *instance, const QString &fileName,
                                   const QString &section)
{
    // The local file object outlives the inner call, so the update has ended or been cancelled
    // before it is destroyed.
    TIniFile iniFile(fileName);
    IniStore(instance, &iniFile, section);
}

void TRTTIIniStoreEngine::StoreObject(TPersistent *object, const QString &section)
{
    InSection(section, [&] {
        try {
            // Erasing first removes keys for properties that are no longer written, such as the
            // class key of an object property that is now empty.
            FIniFile->EraseSection(section);
        } catch (const std::exception &) {
            // A store that cannot erase cannot write either: the writes
            // below report it.
        }
        if (object == nullptr)
            return;
        // Runs before any property is read, so changes the handler makes to the object are the
        // values stored.
        if (FOnBeforeStore)
            FOnBeforeStore(*this, *object);
        EnumerateProperties(object);
        if (const auto *list = dynamic_cast<const TStrings *>(object))
            StoreStrings(*list);
        else if (const auto *collection = dynamic_cast<const TCollection *>(object))
            StoreCollection(*collection);
    });
}

void TRTTIIniStoreEngine::StoreStrings(const TStrings &list)
{
    const QString section = SubSection(QStringLiteral("strings"));
    // This is a separate section, which the erase in StoreObject does not cover. Without this
    // line, a list that shrank from five lines to three would keep keys 4 and 5 and load them
    // again.
    FIniFile->EraseSection(section);
    // Keys count from 1 while the list counts from 0, so key "1" holds Get(0).
    for (int n = 1; n <= list.Count(); ++n)
        FIniFile->WriteString(section, QString::number(n), Quoted(list.Get(n - 1)));
}

void TRTTIIniStoreEngine::StoreCollection(const TCollection &collection)
{
    const QString listSection = SubSection(QStringLiteral("collection"));
    FIniFile->EraseSection(listSection);
    for (int n = 1; n <= collection.Count(); ++n) {
        const QString key = QStringLiteral("item%1").arg(n);
        const QString itemSection = SubSection(key);
        // For a collection in section "Main", the first pass writes item1=Main.item1 under
        // "Main.collection" and then stores the item in "Main.item1". SubSection builds on
        // FCurSection, which StoreObject has restored by the next pass, so the second item becomes
        // "Main.item2" and not "Main.item1.item2".
        FIniFile->WriteString(listSection, key, itemSection);
        StoreObject(&collection.Item(n - 1), itemSection);
    }
}

QString TRTTIIniStoreEngine::Quoted(const QString &text) const
{
    return FQuoteStrings ? u'"' + text + u'"' : text;
}

void TRTTIIniStoreEngine::HandleProperty(TPersistent &instance, PPropInfo propInfo, bool &handled)
{
    TRTTIIniEngine::HandleProperty(instance, propInfo, handled);
    if (handled)
        return;

    const QString &key = propInfo->Name;
    switch (propInfo->Kind) {
    case tkInteger: {
        // Unsigned properties pass through the same signed read: 4000000000 is written as
        // -294967296.
        const qint32 value = GetOrdProp(instance, propInfo);
        if (FSmartProperties && propInfo->TypeName == QLatin1StringView("TColor"))
            FIniFile->WriteString(FCurSection, key, ColorToString(static_cast<TColor>(value)));
        else if (FSmartProperties && propInfo->TypeName == QLatin1StringView("TShortCut"))
            FIniFile->WriteString(FCurSection, key, ShortCutToText(static_cast<TShortCut>(value)));
        else
            FIniFile->WriteInteger(FCurSection, key, value);
        return;
    }
    // Characters are written as numbers, which is how the load engine reads them back.
    case tkChar:
    case tkWChar:
        FIniFile->WriteInteger(FCurSection, key, GetOrdProp(instance, propInfo));
        return;
    case tkEnumeration:
        FIniFile->WriteString(FCurSection, key,
                              GetEnumName(propInfo, GetOrdProp(instance, propInfo)));
        return;
    case tkFloat:
        FIniFile->WriteString(FCurSection, key, FloatToText(GetFloatProp(instance, propInfo)));
        return;
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        FIniFile->WriteString(FCurSection, key, Quoted(GetStrProp(instance, propInfo)));
        return;
    case tkSet:
        FIniFile->WriteString(
            FCurSection, key,
            SetToString(propInfo, static_cast<quint32>(GetOrdProp(instance, propInfo))));
        return;
    case tkClass:
        StoreClassProperty(instance, propInfo);
        return;
    default:
        // Of the kinds in IniPropKinds only tkInt64 has no case above, so a property of that kind
        // ends the store here.
        RaiseError(QStringLiteral("Cannot store properties of type \"%1\" (\"%2\")")
                       .arg(propInfo->TypeName, propInfo->Name));
    }
}

void TRTTIIniStoreEngine::StoreClassProperty(TPersistent &instance, PPropInfo propInfo)
{
    const TObjectRef held = GetObjectProp(instance, propInfo);
    // With no object there is no class key either, and a later load then leaves the property
    // alone.
    if (!held.Assigned)
        return;
    // Only a TPersistent can be walked, so any other object stops the store instead of being
    // dropped silently.
    if (held.Persistent == nullptr)
        RaiseError(QStringLiteral("Cannot store class properties that do not inherit from "
                                  "TPersistent (%1 - %2)")
                       .arg(propInfo->Name, held.ClassName));
    const QString section = SubSection(propInfo->Name);
    // Written while the owner's section is still current; the load engine finds the nested section
    // only through this key.
    FIniFile->WriteString(FCurSection, ClassKey(propInfo->Name), section);
    StoreObject(held.Persistent, section);
}
