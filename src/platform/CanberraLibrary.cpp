/*
 * Opens the shared library on the first call of either public function and keeps the outcome, a
 * full table of functions or an error text, in one static that both functions read. They can
 * therefore be called in either order.
 */
#include "platform/CanberraLibrary.h"

#include <QLibrary>
#include <optional>

namespace {

struct TLoaded
{
    std::optional<TCanberraLibrary> Functions;
    QString Error;
};

// F is deduced from the table's member, so the symbol is cast to the signature the header declares
// for it.
template <typename F> bool Resolve(QLibrary &library, const char *name, F &function)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

TLoaded Load()
{
    TLoaded loaded;
    // Never unloaded: libcanberra's sound threads may outlive any context.
    QLibrary library(QStringLiteral("canberra"), 0);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!library.load()) {
        loaded.Error = library.errorString();
        return loaded;
    }
    TCanberraLibrary f{};
    // One missing symbol rejects the whole table, so a caller that gets a table can use each
    // pointer in it without a null check.
    const bool complete = Resolve(library, "ca_context_create", f.ContextCreate) &&
                          Resolve(library, "ca_context_change_props", f.ContextChangeProps) &&
                          Resolve(library, "ca_context_open", f.ContextOpen) &&
                          Resolve(library, "ca_context_destroy", f.ContextDestroy) &&
                          Resolve(library, "ca_context_play_full", f.ContextPlayFull) &&
                          Resolve(library, "ca_context_cancel", f.ContextCancel) &&
                          Resolve(library, "ca_proplist_create", f.ProplistCreate) &&
                          Resolve(library, "ca_proplist_sets", f.ProplistSets) &&
                          Resolve(library, "ca_proplist_destroy", f.ProplistDestroy) &&
                          Resolve(library, "ca_strerror", f.StrError);
    if (complete)
        loaded.Functions = f;
    else
        loaded.Error = library.errorString();
    return loaded;
}

const TLoaded &Loaded()
{
    // Initialised once, so a failed load is not tried again.
    static const TLoaded loaded = Load();
    return loaded;
}

} // namespace

const TCanberraLibrary *TCanberraLibrary::Get()
{
    // Points into the static, so callers may keep the pointer but must not delete it.
    return Loaded().Functions ? &*Loaded().Functions : nullptr;
}

QString TCanberraLibrary::LoadError()
{
    return Loaded().Error;
}
