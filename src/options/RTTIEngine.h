#pragma once

#include "core/Persistent.h"
#include "core/PropInfo.h"

#include <functional>

class TRTTIEngine;

// Called for every property a walk visits; setting handled takes the
// property over from the engine.
using TRTTIPropertyEvent = std::function<void(TRTTIEngine &sender, TPersistent &instance,
                                              PPropInfo propInfo, bool &handled)>;

// Called with an object the engine is about to store or has just loaded.
using TRTTIClassNotificationEvent = std::function<void(TRTTIEngine &sender, TPersistent &instance)>;

// Every kind from tkUnknown to tkUString.
inline constexpr TTypeKinds DefaultPropKinds = TypeKindRange(tkUnknown, tkUString);

// Walks the persistent properties of an object, as its class's property
// table lists them, and hands each one to HandleProperty.
//
// A walk visits the properties whose kind is in PropKinds in ascending
// order of name: names are compared character by character with ASCII
// letters folded to upper case, and a name that begins another comes
// first (AutoTransparency before AutoTransparencyBlendValue).
class TRTTIEngine : public TPersistent
{
public:
    TRTTIEngine();

    QString ClassName() const override { return QStringLiteral("TRTTIEngine"); }

    // One walk over the properties of instance; ERTTIError "Null instance"
    // when there is none. Walks nest: an engine that handles an object
    // property may walk that object from inside the walk of its owner.
    void EnumerateProperties(TPersistent *instance);

    TTypeKinds GetPropKinds() const { return FPropKinds; }
    // ERTTIError while a walk is under way.
    virtual void SetPropKinds(TTypeKinds kinds);

    const TRTTIPropertyEvent &GetOnProperty() const { return FOnProperty; }
    void SetOnProperty(TRTTIPropertyEvent handler) { FOnProperty = std::move(handler); }

    // True while a walk is under way, until the outermost walk ends.
    bool IsBusy() const { return FIsBusy; }

    // The visiting order: true when name a comes before name b.
    static bool PropNameLess(const QString &a, const QString &b);

protected:
    virtual void CheckInstance(const TPersistent *instance) const;
    virtual void BeforeEnumerate(TPersistent *instance);
    virtual void AfterEnumerate(TPersistent *instance);

    // The base calls OnProperty, when set. Subclasses call the base first
    // and leave the property alone when handled is then set.
    virtual void HandleProperty(TPersistent &instance, PPropInfo propInfo, bool &handled);

    // Raises ERTTIError with "first: second" (or first alone), passed
    // through LocalizeMessage.
    [[noreturn]] static void RaiseError(const QString &first, const QString &second = QString());

private:
    TTypeKinds FPropKinds;
    bool FIsBusy = false;
    TRTTIPropertyEvent FOnProperty;
};
