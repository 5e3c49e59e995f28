#pragma once

#include "platform/IAlertSound.h"
#include "platform/ISoundSettings.h"
#include "platform/OnceReporter.h"

#include <memory>

struct ca_context;
class TCanberraLibrary;

// The alarm sound through libcanberra: the freedesktop sound theme's event
// "alarm-clock-elapsed" (else "complete"), at the end of a whole routine
// "complete" (else the alarm's), or a file of the user's own.
// libcanberra picks the sound system (PulseAudio, ALSA; CANBERRA_DRIVER
// chooses) and plays on a thread of its own. Its context is made at the
// first Play, so a program that never rings never loads a sound driver.
// The desktop's sound settings, read at each Play, choose the theme and
// silence the theme's sound when event sounds are off; a file of the
// user's own is their explicit choice and plays regardless.
class CanberraAlertSound final : public IAlertSound
{
    Q_OBJECT

public:
    static constexpr char ThemeEvent[] = "alarm-clock-elapsed";
    static constexpr char FallbackThemeEvent[] = "complete";
    static constexpr char RoutineEndThemeEvent[] = "complete";

    explicit CanberraAlertSound(std::unique_ptr<ISoundSettings> desktopSettings);
    ~CanberraAlertSound() override;

    void Play(const QString &soundFile, TKind kind) override;
    void Stop() override;

private:
    struct TPlayTicket;

    bool EnsureContext();
    // Starts one sound described by the property (CA_PROP_MEDIA_FILENAME or
    // CA_PROP_EVENT_ID); answers libcanberra's result.
    int PlayOne(const char *property, const QByteArray &value, const TSoundSettings &desktop,
                TKind kind);
    void PlayDone(quint64 generation, int error);
    // Whether a failed sound failed for want of a sound device, which is
    // then reported (once) in place of libcanberra's own error text.
    bool ReportedMissingDevice();

    std::unique_ptr<ISoundSettings> FDesktopSettings;
    const TCanberraLibrary *FCa = nullptr; // loaded with the context
    ca_context *FContext = nullptr;
    bool FContextFailed = false;
    quint64 FGeneration = 0; // counts the sounds started, so a late end of a cut one is ignored
    TOnceReporter FReporter;
};
