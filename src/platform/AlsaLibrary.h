#pragma once

#include <QString>

// libasound, opened at run time like libcanberra (which uses it as one of
// its sound drivers). ALSA writes every failure of its own straight to
// stderr; with no sound device an alarm would print a dozen lines of them.
// This silences them and tells whether a device to play on exists.
class TAlsaLibrary
{
public:
    // From now on ALSA's own messages are kept back (libasound's error
    // handler is process-wide). Nothing when libasound cannot be opened.
    static void SilenceMessages();
    // Whether ALSA's default playback device opens; when not, why (the
    // last message ALSA gave, else its error text). True when libasound
    // cannot be opened, since then nothing can be told.
    static bool HasPlaybackDevice(QString &why);
};
