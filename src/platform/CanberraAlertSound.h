#pragma once

#include "platform/IAlertSound.h"
#include "platform/OnceReporter.h"

struct ca_context;
class TCanberraLibrary;

// The alarm sound through libcanberra: the freedesktop sound theme's event
// "alarm-clock-elapsed" (else "complete"), or a file of the user's own.
// libcanberra picks the sound system (PulseAudio, ALSA; CANBERRA_DRIVER
// chooses) and plays on a thread of its own. Its context is made at the
// first Play, so a program that never rings never loads a sound driver.
class CanberraAlertSound final : public IAlertSound
{
    Q_OBJECT

public:
    static constexpr char ThemeEvent[] = "alarm-clock-elapsed";
    static constexpr char FallbackThemeEvent[] = "complete";

    CanberraAlertSound();
    ~CanberraAlertSound() override;

    void Play(const QString &soundFile) override;
    void Stop() override;

private:
    struct TPlayTicket;

    bool EnsureContext();
    // Starts one sound described by the property (CA_PROP_MEDIA_FILENAME or
    // CA_PROP_EVENT_ID); answers libcanberra's result.
    int PlayOne(const char *property, const QByteArray &value);
    void PlayDone(quint64 generation, int error);

    const TCanberraLibrary *FCa = nullptr; // loaded with the context
    ca_context *FContext = nullptr;
    bool FContextFailed = false;
    quint64 FGeneration = 0; // counts the sounds started, so a late end of a cut one is ignored
    TOnceReporter FReporter;
};
