/*
 * Signals travel through a non-blocking pipe: the handler writes one byte to the end held in
 * SignalPipeWriteEnd, and a notifier on the other end wakes PipeReadable, which empties the pipe
 * and calls the stored function. The constructor makes the pipe, installs the handlers and then
 * adds the notifier. If the pipe cannot be made, the object stays inactive.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> HandledSignals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe, for the signal handler (which can reach
// nothing else). -1 while no handler is installed.
volatile sig_atomic_t SignalPipeWriteEnd = -1;

extern "C" void WriteSignalByte(int signalNumber)
{
    const int savedErrno = errno;
    const int fd = SignalPipeWriteEnd;
    if (fd >= 0) {
        const char byte = static_cast<char>(signalNumber);
        // A full pipe makes this fail at once, which loses no request: the bytes already waiting
        // wake the reader.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TTerminationSignals::TTerminationSignals(std::function<void()> onRequest, QObject *parent)
    : QObject(parent), FOnRequest(std::move(onRequest))
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    FReadEnd = ends[0];
    SignalPipeWriteEnd = ends[1];

    struct sigaction action = {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : HandledSignals)
        ::sigaction(signalNumber, &action, nullptr);

    FNotifier = new QSocketNotifier(FReadEnd, QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TTerminationSignals::PipeReadable);
}

TTerminationSignals::~TTerminationSignals()
{
    if (FReadEnd < 0)
        return;
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    // The default actions return before the pipe closes, so that a later signal does not run the
    // handler on a closed descriptor.
    for (const int signalNumber : HandledSignals)
        ::sigaction(signalNumber, &action, nullptr);
    const int writeEnd = SignalPipeWriteEnd;
    SignalPipeWriteEnd = -1;
    ::close(writeEnd);
    ::close(FReadEnd);
}

void TTerminationSignals::PipeReadable()
{
    char buffer[16];
    // Signals that piled up, say three bytes, are drained together and give one call.
    while (::read(FReadEnd, buffer, sizeof buffer) > 0) {
    }
    if (FOnRequest)
        FOnRequest();
}
