/*
 * Gives the INI engines their property filter, argument checks and the naming scheme that ties
 * sections and keys together.
 */
#include "options/RTTIIniEngine.h"

TRTTIIniEngine::TRTTIIniEngine()
{
    SetPropKinds(IniPropKinds);
}

void TRTTIIniEngine::CheckArguments(const TPersistent *instance, const TCustomIniFile *iniFile,
                                    const QString &section, const QString &what) const
{
    // The section and the store are checked before the instance, so with several bad arguments the
    // section is reported first.
    if (section.isEmpty())
        RaiseError(what, QStringLiteral("Null section name"));
    if (iniFile == nullptr)
        RaiseError(what, QStringLiteral("Null INI file"));
    CheckInstance(instance);
}

QString TRTTIIniEngine::SubSection(const QString &name) const
{
    return FCurSection + u'.' + name;
}

QString TRTTIIniEngine::ClassKey(const QString &propName)
{
    return QStringLiteral("class.") + propName;
}
