#pragma once

#include "options/CustomIniFile.h"
#include "options/RTTIEngine.h"
#include "options/StringStack.h"

// The kinds the INI engines visit: integers, characters, enumerations,
// floating-point numbers, strings, sets, objects and 64-bit integers.
inline constexpr TTypeKinds IniPropKinds{tkInteger, tkChar,    tkEnumeration, tkFloat,
                                         tkString,  tkSet,     tkClass,       tkWChar,
                                         tkLString, tkWString, tkInt64,       tkUString};

// The property engine on an INI store: an object's properties become the
// keys of a section. An object held by a property gets a section of its
// own, named after the owner's section and the property ("Main.Font"), and
// the owner's key "class.Font" names that section. The lines of a string
// list go into the section "<section>.strings", the items of a collection
// into "<section>.item1", "<section>.item2", ... listed in
// "<section>.collection".
class TRTTIIniEngine : public TRTTIEngine
{
public:
    TRTTIIniEngine();

    QString ClassName() const override { return QStringLiteral("TRTTIIniEngine"); }

    // The store and the section now being written or read, for a handler
    // that takes a property over; no store outside a store or load call.
    TCustomIniFile *GetIniFile() const { return FIniFile; }
    const QString &GetCurSection() const { return FCurSection; }

protected:
    // Checks the arguments of a store or load: what names the operation
    // ("Cannot store instance using RTTI").
    void CheckArguments(const TPersistent *instance, const TCustomIniFile *iniFile,
                        const QString &section, const QString &what) const;

    // Runs body on iniFile as one update of the store: its changes reach
    // the store together, or not at all when body fails.
    template <typename TBody> void RunOnStore(TCustomIniFile *iniFile, TBody body);

    // Runs body with section as the current section.
    template <typename TBody> void InSection(const QString &section, TBody body);

    // The section of a name below the current one: "<current>.<name>".
    QString SubSection(const QString &name) const;

    static QString ClassKey(const QString &propName);

    TCustomIniFile *FIniFile = nullptr; // not owned; set during a store or load only
    QString FCurSection;
    TStringStack FSectionStack;
};

template <typename TBody> void TRTTIIniEngine::RunOnStore(TCustomIniFile *iniFile, TBody body)
{
    FIniFile = iniFile;
    FCurSection.clear();
    FSectionStack.Clear();
    iniFile->BeginUpdate();
    try {
        body();
    } catch (...) {
        iniFile->CancelUpdate();
        FIniFile = nullptr;
        throw;
    }
    FIniFile = nullptr;
    iniFile->EndUpdate();
}

template <typename TBody> void TRTTIIniEngine::InSection(const QString &section, TBody body)
{
    FSectionStack.Push(FCurSection);
    FCurSection = section;
    try {
        body();
    } catch (...) {
        FCurSection = FSectionStack.Pop();
        throw;
    }
    FCurSection = FSectionStack.Pop();
}
