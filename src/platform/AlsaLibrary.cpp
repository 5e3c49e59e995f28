/*
 * Loads libasound on first use, diverts its error messages into a buffer and probes the default
 * playback device. Both public methods go through Functions(), which yields either a complete
 * function table or null. The probe can give ALSA's own message as its reason only if
 * SilenceMessages has installed the handler before; otherwise it falls back to the error code's
 * text.
 */
#include "platform/AlsaLibrary.h"

#include <QLibrary>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace {

// The few declarations of <alsa/asoundlib.h> used here; its ABI has been
// stable since ALSA 1.0.
struct snd_pcm_t;
using ErrorHandler = void (*)(const char *file, int line, const char *function, int error,
                              const char *format, ...);
constexpr int PlaybackStream = 0; // SND_PCM_STREAM_PLAYBACK
constexpr int NonBlocking = 1;    // SND_PCM_NONBLOCK

struct TFunctions
{
    int (*SetErrorHandler)(ErrorHandler) = nullptr;
    int (*PcmOpen)(snd_pcm_t **, const char *, int, int) = nullptr;
    int (*PcmClose)(snd_pcm_t *) = nullptr;
    const char *(*StrError)(int) = nullptr;
};

template <typename F> bool Resolve(QLibrary &library, const char *name, F &function)
{
    function = reinterpret_cast<F>(library.resolve(name));
    return function != nullptr;
}

const TFunctions *Functions()
{
    // Initialised once, even with several threads calling; a failed load is remembered as null and
    // not tried again.
    static const TFunctions *const loaded = []() -> const TFunctions * {
        static TFunctions f;
        // Stays loaded: ALSA keeps the handler for the life of the process.
        QLibrary library(QStringLiteral("asound"), 2);
        library.setLoadHints(QLibrary::PreventUnloadHint);
        if (!library.load())
            return nullptr;
        // One missing symbol rejects the whole table, so callers need not test single pointers.
        const bool complete = Resolve(library, "snd_lib_error_set_handler", f.SetErrorHandler) &&
                              Resolve(library, "snd_pcm_open", f.PcmOpen) &&
                              Resolve(library, "snd_pcm_close", f.PcmClose) &&
                              Resolve(library, "snd_strerror", f.StrError);
        return complete ? &f : nullptr;
    }();
    return loaded;
}

// The last message ALSA gave; its sound threads may report too.
std::mutex LastMessageLock;
char LastMessage[256];

// May run on any thread that calls ALSA, hence the lock. Each message overwrites the one before,
// and vsnprintf cuts it to 255 characters plus the terminator.
void KeepMessage(const char *, int, const char *, int, const char *format, ...)
{
    const std::lock_guard<std::mutex> lock(LastMessageLock);
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(LastMessage, sizeof LastMessage, format, arguments);
    va_end(arguments);
}

QString TakeLastMessage()
{
    const std::lock_guard<std::mutex> lock(LastMessageLock);
    const QString message = QString::fromLocal8Bit(LastMessage);
    // Emptied so that a message is handed out only once.
    LastMessage[0] = '\0';
    return message;
}

} // namespace

void TAlsaLibrary::SilenceMessages()
{
    if (const TFunctions *alsa = Functions())
        alsa->SetErrorHandler(KeepMessage);
}

bool TAlsaLibrary::HasPlaybackDevice(QString &why)
{
    const TFunctions *alsa = Functions();
    if (!alsa)
        return true;
    // Drops any older message, so that the reason given below does not come from an earlier
    // failure.
    TakeLastMessage();
    snd_pcm_t *pcm = nullptr;
    // Non-blocking, so a device in use gives -EBUSY at once instead of making the caller wait.
    const int error = alsa->PcmOpen(&pcm, "default", PlaybackStream, NonBlocking);
    if (error >= 0) {
        alsa->PcmClose(pcm);
        return true;
    }
    if (error == -EBUSY)
        return true; // there, but playing for another program
    why = TakeLastMessage();
    if (why.isEmpty())
        why = QString::fromLocal8Bit(alsa->StrError(error));
    return false;
}
