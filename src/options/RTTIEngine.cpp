/*
 * Walks an object's properties in a fixed order and hands each one to a virtual handler.
 * EnumerateProperties checks the instance, picks the table entries whose kind passes the filter,
 * sorts them with PropNameLess and calls HandleProperty on each; AfterEnumerate then runs even
 * when a handler has thrown. FIsBusy spans the whole walk and makes SetPropKinds refuse, so the
 * filter stays the same for nested walks.
 */
#include "options/RTTIEngine.h"

#include "options/LocalizeMessage.h"
#include "options/RTTIError.h"

#include <algorithm>
#include <vector>

namespace {

char16_t FoldAsciiCase(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') ? char16_t(u - (u'a' - u'A')) : u;
}

} // namespace

TRTTIEngine::TRTTIEngine() : FPropKinds(DefaultPropKinds) {}

bool TRTTIEngine::PropNameLess(const QString &a, const QString &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t ca = FoldAsciiCase(a[i]);
        const char16_t cb = FoldAsciiCase(b[i]);
        if (ca != cb)
            return ca < cb;
    }
    // The names agree over their common length. Names that differ only in case give false both
    // ways, and the stable sort then keeps their table order.
    return a.size() < b.size();
}

void TRTTIEngine::RaiseError(const QString &first, const QString &second)
{
    const QString message = second.isEmpty() ? first : QStringLiteral("%1: %2").arg(first, second);
    throw ERTTIError(LocalizeMessage(message));
}

void TRTTIEngine::SetPropKinds(TTypeKinds kinds)
{
    if (FIsBusy)
        RaiseError(QStringLiteral("Cannot set or change property set"),
                   QStringLiteral("RTTI engine busy"));
    FPropKinds = kinds;
}

void TRTTIEngine::CheckInstance(const TPersistent *instance) const
{
    if (instance == nullptr)
        RaiseError(QStringLiteral("Null instance"));
}

void TRTTIEngine::BeforeEnumerate(TPersistent *instance)
{
    CheckInstance(instance);
}

void TRTTIEngine::AfterEnumerate(TPersistent *) {}

void TRTTIEngine::HandleProperty(TPersistent &instance, PPropInfo propInfo, bool &handled)
{
    if (FOnProperty)
        FOnProperty(*this, instance, propInfo, handled);
}

void TRTTIEngine::EnumerateProperties(TPersistent *instance)
{
    // A null instance throws here, before the busy flag is touched, so there is nothing to
    // restore.
    BeforeEnumerate(instance);
    // A nested walk saves true and puts true back; only the outermost one restores false.
    const bool wasBusy = FIsBusy;
    FIsBusy = true;
    try {
        std::vector<PPropInfo> visited;
        if (const TPropertyTable *table = instance->PropertyTable())
            for (const TPropInfo &info : *table)
                if (FPropKinds.Contains(info.Kind))
                    visited.push_back(&info);
        std::stable_sort(visited.begin(), visited.end(),
                         [](PPropInfo a, PPropInfo b) { return PropNameLess(a->Name, b->Name); });
        for (PPropInfo info : visited) {
            bool handled = false;
            HandleProperty(*instance, info, handled);
        }
    } catch (...) {
        try {
            AfterEnumerate(instance);
        } catch (...) {
            // The first error is the one to report.
        }
        FIsBusy = wasBusy;
        throw;
    }
    // Kept out of the first try block, so that an AfterEnumerate that throws is not called a
    // second time.
    try {
        AfterEnumerate(instance);
    } catch (...) {
        FIsBusy = wasBusy;
        throw;
    }
    FIsBusy = wasBusy;
}
