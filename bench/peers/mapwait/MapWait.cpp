// Starts a program and reports how long it takes to map its first window:
// the time from the exec to the X server's MapNotify for a top-level window
// (at least 64 by 64 pixels, so a tray icon does not count) whose
// _NET_WM_PID is the program's process id.
//
// Usage: vv-mapwait TIMEOUT_MS PROGRAM [ARGS...]
// The program's own output goes to standard error.
// Prints "PID MILLISECONDS" as soon as the window is mapped, or "PID timeout"
// when it is not mapped in time, then stays the program's parent until it
// ends (the caller ends it by its PID) so that it is reaped; exit status 0
// after a mapped window, 1 after a timeout. "PID exited" (status 2): the
// program ended before it mapped a window. Usage or X errors: status 3.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

double NowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool HasPid(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom, pid_t pid)
{
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) < 4)
        return false;
    uint32_t value = 0;
    std::memcpy(&value, xcb_get_property_value(reply.get()), sizeof value);
    return value == static_cast<uint32_t>(pid);
}

bool LargeEnough(xcb_connection_t *connection, xcb_window_t window)
{
    XcbReply<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply && reply->width >= 64 && reply->height >= 64;
}

// The window itself, or (under a window manager that frames its clients)
// one of its children, belongs to the program.
bool IsProgramWindow(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t pidAtom,
                     pid_t pid)
{
    if (HasPid(connection, window, pidAtom, pid))
        return LargeEnough(connection, window);
    XcbReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
    if (!tree)
        return false;
    const xcb_window_t *children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (HasPid(connection, children[i], pidAtom, pid) && LargeEnough(connection, children[i]))
            return true;
    return false;
}

int WaitForEnd(xcb_connection_t *connection, pid_t pid, int result)
{
    std::fflush(stdout);
    xcb_disconnect(connection);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TIMEOUT_MS PROGRAM [ARGS...]\n", argv[0]);
        return 3;
    }
    const double timeoutMs = std::atof(argv[1]);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X display\n");
        return 3;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = InternAtom(connection, "_NET_WM_PID");
    xcb_flush(connection);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        return 3;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(connection));
        dup2(STDERR_FILENO, STDOUT_FILENO); // our standard output carries only the result
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }

    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t *raw = xcb_poll_for_event(connection)) {
            std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(raw);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const auto *map = reinterpret_cast<const xcb_map_notify_event_t *>(raw);
            if (map->override_redirect || !IsProgramWindow(connection, map->window, pidAtom, pid))
                continue;
            std::printf("%d %.1f\n", static_cast<int>(pid), NowMs() - start);
            return WaitForEnd(connection, pid, 0);
        }
        if (xcb_connection_has_error(connection)) {
            std::fprintf(stderr, "lost the X connection\n");
            return 3;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::printf("%d exited\n", static_cast<int>(pid));
            return 2;
        }
        const double left = timeoutMs - (NowMs() - start);
        if (left <= 0) {
            std::printf("%d timeout\n", static_cast<int>(pid));
            return WaitForEnd(connection, pid, 1);
        }
        poll(&watch, 1, left < 50 ? static_cast<int>(left) + 1 : 50);
    }
}
