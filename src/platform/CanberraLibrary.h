#pragma once

#include <QString>
#include <canberra.h>

// libcanberra, opened at the first alarm rather than at start-up: the
// library and the sound-file decoders it pulls in (Vorbis, Ogg, tdb, ltdl)
// cost every start of the program, and most starts never ring. The header
// gives the types; the functions come from the shared library at run time.
class TCanberraLibrary
{
public:
    // The library once loaded, or nullptr when it cannot be (the reason is
    // in LoadError()). Only the GUI thread calls this.
    static const TCanberraLibrary *Get();
    static QString LoadError();

    decltype(&::ca_context_create) ContextCreate;
    decltype(&::ca_context_change_props) ContextChangeProps;
    decltype(&::ca_context_open) ContextOpen;
    decltype(&::ca_context_destroy) ContextDestroy;
    decltype(&::ca_context_play_full) ContextPlayFull;
    decltype(&::ca_context_cancel) ContextCancel;
    decltype(&::ca_proplist_create) ProplistCreate;
    decltype(&::ca_proplist_sets) ProplistSets;
    decltype(&::ca_proplist_destroy) ProplistDestroy;
    decltype(&::ca_strerror) StrError;
};
