// Presses and releases a key on KWin through its fake-input protocol
// (org_kde_kwin_fake_input, which KWin grants to any client that asks), as a
// user's keyboard would: the input that ends the user's idle time.
// Usage: vv-kwin-fake-key [EVDEV_KEYCODE] (default 42, left Shift), on the
// display of WAYLAND_DISPLAY. Exit code 0 once the compositor has had both.

#include "fake-input-client-protocol.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <wayland-client.h>

namespace {

struct TGlobals
{
    org_kde_kwin_fake_input *FakeInput = nullptr;
    uint32_t Version = 0;
};

void Global(void *data, wl_registry *registry, uint32_t name, const char *interface,
            uint32_t version)
{
    auto *globals = static_cast<TGlobals *>(data);
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        globals->Version = version < 4 ? version : 4;
        globals->FakeInput = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, globals->Version));
    }
}

void GlobalRemove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener RegistryListener = {Global, GlobalRemove};

} // namespace

int main(int argc, char **argv)
{
    const uint32_t key = argc > 1 ? static_cast<uint32_t>(std::atoi(argv[1])) : 42;
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot connect to the Wayland display\n");
        return 1;
    }
    TGlobals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &RegistryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.FakeInput) {
        std::fprintf(stderr, "the compositor offers no org_kde_kwin_fake_input\n");
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(globals.FakeInput, "vazivazor tests", "a key press");
    if (globals.Version >= 4) {
        org_kde_kwin_fake_input_keyboard_key(globals.FakeInput, key, 1);
        org_kde_kwin_fake_input_keyboard_key(globals.FakeInput, key, 0);
    } else {
        org_kde_kwin_fake_input_pointer_motion(globals.FakeInput, wl_fixed_from_int(1),
                                               wl_fixed_from_int(1));
    }
    const bool ok = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!ok)
        std::fprintf(stderr, "the compositor closed the connection\n");
    return ok ? 0 : 1;
}
