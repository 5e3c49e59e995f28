#include "platform/CanberraAlertSound.h"

#include "core/UserFile.h"
#include "platform/AlsaLibrary.h"
#include "platform/CanberraLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <cstring>
#include <dlfcn.h>
#include <link.h>

namespace {

// The one sound of the program; a new one replaces it.
constexpr uint32_t SoundId = 1;

// Far above any alarm sound (a minute of CD-quality WAV is 10 MiB).
constexpr qint64 SoundFileLimit = 64 * 1024 * 1024;

QString CanberraError(const TCanberraLibrary &ca, int error)
{
    return QString::fromUtf8(ca.StrError(error));
}

// libcanberra unloads its output driver when a context is destroyed, as soon
// as the driver's sound threads have signed off but before they have returned
// out of the driver's code; a thread still on its way out then runs into
// unmapped memory. Keep every loaded driver mapped until the process ends.
void KeepDriversLoaded()
{
    dl_iterate_phdr(
        [](dl_phdr_info *info, size_t, void *) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/libcanberra-0."))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

// What libcanberra's thread hands back at the end of a sound. It is made on
// the GUI thread and read there only; the other thread just posts it.
struct CanberraAlertSound::TPlayTicket
{
    QPointer<CanberraAlertSound> Owner;
    quint64 Generation;
};

CanberraAlertSound::CanberraAlertSound(std::unique_ptr<ISoundSettings> desktopSettings)
    : FDesktopSettings(std::move(desktopSettings))
{}

CanberraAlertSound::~CanberraAlertSound()
{
    if (FContext)
        FCa->ContextDestroy(FContext); // cuts off what plays
}

bool CanberraAlertSound::EnsureContext()
{
    if (FContext)
        return true;
    if (FContextFailed)
        return false;
    FCa = TCanberraLibrary::Get();
    if (!FCa) {
        FReporter.Report(QStringLiteral("library"),
                         QStringLiteral("no alarm sound: %1").arg(TCanberraLibrary::LoadError()));
        FContextFailed = true;
        return false;
    }
    int error = FCa->ContextCreate(&FContext);
    if (error == CA_SUCCESS)
        error = FCa->ContextChangeProps(FContext, CA_PROP_APPLICATION_NAME, "VaziVazor",
                                        CA_PROP_APPLICATION_ID, "com.mirrowen.VaziVazor",
                                        CA_PROP_APPLICATION_ICON_NAME, "com.mirrowen.VaziVazor",
                                        nullptr);
    // ALSA, one of libcanberra's drivers, would write its own lines for
    // every failure; what failed is told once below instead.
    TAlsaLibrary::SilenceMessages();
    if (error == CA_SUCCESS)
        error = FCa->ContextOpen(FContext);
    if (error == CA_SUCCESS)
        KeepDriversLoaded();
    if (error != CA_SUCCESS) {
        FReporter.Report(QStringLiteral("context"),
                         QStringLiteral("no alarm sound: %1").arg(CanberraError(*FCa, error)));
        if (FContext)
            FCa->ContextDestroy(FContext);
        FContext = nullptr;
        FContextFailed = true;
        return false;
    }
    return true;
}

void CanberraAlertSound::Play(const QString &soundFile, TKind kind)
{
    if (!EnsureContext())
        return;
    Stop();
    const TSoundSettings desktop = FDesktopSettings->Read();
    if (!soundFile.isEmpty()) {
        // libcanberra opens the file blocking on the GUI thread and reads all
        // of it: what is no regular file (a FIFO would block for ever, a
        // device never ends) or is too large is refused before, without
        // opening it.
        QString refusal;
        int error = CA_ERROR_NOTFOUND;
        if (UserFile::IsReadableRegularFile(soundFile, SoundFileLimit, refusal))
            error = PlayOne(CA_PROP_MEDIA_FILENAME, QFile::encodeName(soundFile), desktop, kind);
        if (error == CA_SUCCESS || (refusal.isEmpty() && ReportedMissingDevice()))
            return;
        FReporter.Report(
            QStringLiteral("file:") + soundFile,
            QStringLiteral("cannot play the alarm sound \"%1\" (%2); playing the "
                           "theme's sound instead")
                .arg(soundFile, refusal.isEmpty() ? CanberraError(*FCa, error) : refusal));
    }
    // The theme's sounds in the order tried: a theme without the first has
    // the next.
    const char *const alarm[] = {ThemeEvent, FallbackThemeEvent};
    const char *const routineEnd[] = {RoutineEndThemeEvent, ThemeEvent};
    const char *const *events = kind == TKind::RoutineEnd ? routineEnd : alarm;
    int error = PlayOne(CA_PROP_EVENT_ID, events[0], desktop, kind);
    if (error == CA_ERROR_NOTFOUND)
        error = PlayOne(CA_PROP_EVENT_ID, events[1], desktop, kind);
    // Event sounds turned off on the desktop: libcanberra refuses, as asked.
    if (error != CA_SUCCESS && error != CA_ERROR_DISABLED && !ReportedMissingDevice())
        FReporter.Report(QStringLiteral("theme:%1").arg(error),
                         QStringLiteral("cannot play the alarm sound of the sound theme (%1)")
                             .arg(CanberraError(*FCa, error)));
}

int CanberraAlertSound::PlayOne(const char *property, const QByteArray &value,
                                const TSoundSettings &desktop, TKind kind)
{
    ca_proplist *properties = nullptr;
    if (FCa->ProplistCreate(&properties) != CA_SUCCESS)
        return CA_ERROR_OOM;
    FCa->ProplistSets(properties, property, value.constData());
    if (!desktop.ThemeName.isEmpty())
        FCa->ProplistSets(properties, CA_PROP_CANBERRA_XDG_THEME_NAME,
                          desktop.ThemeName.toUtf8().constData());
    const bool ownFile = qstrcmp(property, CA_PROP_MEDIA_FILENAME) == 0;
    FCa->ProplistSets(properties, CA_PROP_CANBERRA_ENABLE,
                      ownFile || desktop.EventSounds ? "1" : "0");
    FCa->ProplistSets(properties, CA_PROP_EVENT_DESCRIPTION,
                      kind == TKind::RoutineEnd ? "Routine complete" : "Time is up");
    FCa->ProplistSets(properties, CA_PROP_MEDIA_ROLE, "event");

    auto *ticket = new TPlayTicket{this, ++FGeneration};
    const int error = FCa->ContextPlayFull(
        FContext, SoundId, properties,
        [](ca_context *, uint32_t, int result, void *data) {
            // libcanberra's own thread: hand over to the GUI thread.
            auto *done = static_cast<TPlayTicket *>(data);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [done, result] {
                    if (done->Owner)
                        done->Owner->PlayDone(done->Generation, result);
                    delete done;
                },
                Qt::QueuedConnection);
        },
        ticket);
    FCa->ProplistDestroy(properties);
    if (error != CA_SUCCESS)
        delete ticket; // the callback comes only for a sound that started
    return error;
}

void CanberraAlertSound::PlayDone(quint64 generation, int error)
{
    if (generation != FGeneration)
        return; // a sound cut off by a newer one
    if (error == CA_SUCCESS)
        emit Finished();
    else if (error != CA_ERROR_CANCELED && !ReportedMissingDevice())
        FReporter.Report(
            QStringLiteral("playing:%1").arg(error),
            QStringLiteral("the alarm sound stopped early (%1)").arg(CanberraError(*FCa, error)));
}

bool CanberraAlertSound::ReportedMissingDevice()
{
    QString why;
    if (TAlsaLibrary::HasPlaybackDevice(why))
        return false;
    FReporter.Report(QStringLiteral("device"),
                     QStringLiteral("no alarm sound: no sound device was found (%1)").arg(why));
    return true;
}

void CanberraAlertSound::Stop()
{
    if (FContext) {
        ++FGeneration;
        FCa->ContextCancel(FContext, SoundId);
    }
}
