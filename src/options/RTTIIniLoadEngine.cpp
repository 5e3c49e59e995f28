/*
 * Fills an existing object tree from INI sections, driven by the objects' own property tables.
 * IniLoad opens one update of the store, LoadObject makes a section current and starts a walk, and
 * HandleProperty reads one key for each property and passes the value to its setter. An object
 * property leads back into LoadObject, which nests a second walk inside the first. The reads rely
 * on FIniFile and FCurSection, so the helpers work only inside that chain.
 */
#include "options/RTTIIniLoadEngine.h"

#include "options/Collection.h"
#include "options/Color.h"
#include "options/IniFile.h"
#include "options/PropertyText.h"
#include "options/ShortCut.h"
#include "options/Strings.h"

#include <QFileInfo>

void TRTTIIniLoadEngine::IniLoad(TPersistent *instance, TCustomIniFile *iniFile,
                                 const QString &section)
{
    // Must come first: RunOnStore uses iniFile without testing it.
    CheckArguments(instance, iniFile, section, QStringLiteral("Cannot load instance using RTTI"));
    RunOnStore(iniFile, [&] { LoadObject(instance, section); });
}

void TRTTIIniLoadEngine::IniLoad(TPersistent *instance, const QString &fileName,
                                 const QString &section)
{
    // Returns before the argument checks, so a missing file raises no error even for a null
    // instance, and the object keeps its values.
    if (!QFileInfo(fileName).isFile())
        return;
    TIniFile iniFile(fileName);
    IniLoad(instance, &iniFile, section);
}

void TRTTIIniLoadEngine::LoadObject(TPersistent *object, const QString &section)
{
    InSection(section, [&] {
        if (object == nullptr)
            return;
        // List lines and collection items come in before the object's own properties, so
        // FOnAfterLoad sees the object complete.
        if (auto *list = dynamic_cast<TStrings *>(object))
            LoadStrings(*list);
        else if (auto *collection = dynamic_cast<TCollection *>(object))
            LoadCollection(*collection);
        EnumerateProperties(object);
        if (FOnAfterLoad)
            FOnAfterLoad(*this, *object);
    });
}

void TRTTIIniLoadEngine::LoadStrings(TStrings &list)
{
    // The old lines go even when the section holds no keys, which leaves an empty list. Lines are
    // added in the order ReadSection gives the keys; the key names are not used as positions.
    list.Clear();
    const QString section = SubSection(QStringLiteral("strings"));
    QStringList keys;
    FIniFile->ReadSection(section, keys);
    for (const QString &key : std::as_const(keys))
        list.Add(Unquoted(FIniFile->ReadString(section, key, QString())));
}

void TRTTIIniLoadEngine::LoadCollection(TCollection &collection)
{
    const QString listSection = SubSection(QStringLiteral("collection"));
    collection.Clear();
    QStringList keys;
    FIniFile->ReadSection(listSection, keys);
    for (const QString &key : std::as_const(keys)) {
        const QString itemSection = FIniFile->ReadString(listSection, key, QString());
        // The section is tested before Add, so an entry that points nowhere creates no blank item:
        // with item1 and item2 listed but only the section of item1 present, the collection ends
        // up with one item.
        if (!itemSection.isEmpty() && FIniFile->SectionExists(itemSection))
            LoadObject(&collection.Add(), itemSection);
    }
}

QString TRTTIIniLoadEngine::Unquoted(const QString &text) const
{
    return FUnquoteStrings ? UnquoteText(text) : text;
}

void TRTTIIniLoadEngine::HandleProperty(TPersistent &instance, PPropInfo propInfo, bool &handled)
{
    TRTTIIniEngine::HandleProperty(instance, propInfo, handled);
    if (handled)
        return;

    const QString &key = propInfo->Name;
    switch (propInfo->Kind) {
    case tkInteger:
        LoadInteger(instance, propInfo);
        return;
    case tkChar:
    case tkWChar:
        SetOrdProp(instance, propInfo,
                   FIniFile->ReadInteger(FCurSection, key, GetOrdProp(instance, propInfo)));
        return;
    case tkEnumeration: {
        // The current value in text form serves as the default, so a missing key converts back to
        // the element already set. The setter runs in that case too.
        const QString current = GetEnumName(propInfo, GetOrdProp(instance, propInfo));
        const QString text = FIniFile->ReadString(FCurSection, key, current);
        SetOrdProp(instance, propInfo, StringToEnum(propInfo, text));
        return;
    }
    case tkFloat: {
        const QString current = FloatToText(GetFloatProp(instance, propInfo));
        SetFloatProp(instance, propInfo,
                     TextToFloat(FIniFile->ReadString(FCurSection, key, current)));
        return;
    }
    case tkString:
    case tkLString:
    case tkWString:
    case tkUString:
        SetStrProp(
            instance, propInfo,
            Unquoted(FIniFile->ReadString(FCurSection, key, GetStrProp(instance, propInfo))));
        return;
    case tkSet: {
        // The set travels as a 32-bit pattern; the casts move it between the signed ordinal and
        // the unsigned form without changing bits.
        const QString current =
            SetToString(propInfo, static_cast<quint32>(GetOrdProp(instance, propInfo)));
        const QString text = FIniFile->ReadString(FCurSection, key, current);
        SetOrdProp(instance, propInfo, static_cast<qint32>(StringToSet(propInfo, text)));
        return;
    }
    case tkClass:
        LoadClassProperty(instance, propInfo);
        return;
    default:
        return; // no text form: left as it is
    }
}

void TRTTIIniLoadEngine::LoadInteger(TPersistent &instance, PPropInfo propInfo)
{
    const QString &key = propInfo->Name;
    const qint32 current = GetOrdProp(instance, propInfo);
    if (propInfo->TypeName == QLatin1StringView("TColor")) {
        const QString text =
            FIniFile->ReadString(FCurSection, key, ColorToString(static_cast<TColor>(current)));
        TColor color = 0;
        // Colour text is tried first, then a plain number, so both forms the store engine can
        // write are readable whatever its SmartProperties setting was.
        if (IdentToColor(text, color))
            SetOrdProp(instance, propInfo, static_cast<qint32>(color));
        else
            SetOrdProp(instance, propInfo, FIniFile->ReadInteger(FCurSection, key, current));
        return;
    }
    if (propInfo->TypeName == QLatin1StringView("TShortCut")) {
        const QString text =
            FIniFile->ReadString(FCurSection, key, ShortCutToText(static_cast<TShortCut>(current)));
        const TShortCut shortCut = TextToShortCut(text);
        // Zero alone is ambiguous: empty text means no shortcut and is set as 0, while other text
        // that names no key is read as a number. "Ctrl+Del" gives 0x402E directly; "16430" names
        // no key and reaches the same value through ReadInteger.
        if (shortCut != 0 || text.isEmpty())
            SetOrdProp(instance, propInfo, shortCut);
        else // a number, as written with SmartProperties off
            SetOrdProp(instance, propInfo, FIniFile->ReadInteger(FCurSection, key, current));
        return;
    }
    SetOrdProp(instance, propInfo, FIniFile->ReadInteger(FCurSection, key, current));
}

void TRTTIIniLoadEngine::LoadClassProperty(TPersistent &instance, PPropInfo propInfo)
{
    // The section name is taken from the owner's key, not rebuilt from the property name. Without
    // that key the held object is left untouched.
    const QString section = FIniFile->ReadString(FCurSection, ClassKey(propInfo->Name), QString());
    if (section.isEmpty())
        return;
    const TObjectRef held = GetObjectProp(instance, propInfo);
    // Objects are filled in place and never created here, so a property that holds none is
    // skipped.
    if (held.Persistent != nullptr)
        LoadObject(held.Persistent, section);
}
