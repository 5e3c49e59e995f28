// Start-up steps, the resume file, the close sequence, and the starts from
// a given value.
//
// The bodies here are the first, minimal ones: loading the options through
// the configuration, the window-placement store, the resume file and the
// set-value dialog are still to be joined in. The window calls each of
// these at the point of its creation, tick, stop and close where it
// belongs.

#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "options/StopWatchOptions.h"
#include "ui/WatchMainForm.h"

// The word that ends the window title: an instance id given on the command
// line, else the program's title.
QString TWatchMainForm::GetApplicationTitleID() const
{
    return DefaultTitleID();
}

// Creation step 1: the start-up phase begins; it ends with StartupMessage(2).
void TWatchMainForm::BeginApplicationStartup()
{
    FInApplicationStartup = true;
}

// Creation step 3: point the window-placement store at its file.
void TWatchMainForm::PointFormStateStore() {}

// Creation step 6: load the options file through the configuration; an
// error is shown and creation goes on with the options as they stand.
void TWatchMainForm::LoadConfiguration() {}

// Creation step 10, run however the steps before it ended: post the
// resume request (or the start command the command line asks for), then
// always the start-up-finished message.
void TWatchMainForm::PostStartupMessages()
{
    QMetaObject::invokeMethod(
        this, [this] { StartupMessage(2); }, Qt::QueuedConnection);
}

// A start-up message: 1 = resume from the resume file while still starting
// up, 2 = start-up finished. Others do nothing.
void TWatchMainForm::StartupMessage(int message)
{
    if (message == 2)
        FInApplicationStartup = false;
}

// Tick step 4: writes the resume file every StartupResumeDataSaveFrequency
// seconds while the timer runs.
void TWatchMainForm::PeriodicResumeSave(quint32 now)
{
    Q_UNUSED(now);
}

void TWatchMainForm::SaveResumeData() {}

// On every stop, between refreshing the read-outs and the stop balloon.
void TWatchMainForm::EraseResumeFile() {}

// Step 4 of a start without a value in count-down: ask for the value with
// the set-value dialog. False (nothing starts) when cancelled or zero.
bool TWatchMainForm::AskInitialValue(TStopWatchSnapshot &working)
{
    Q_UNUSED(working);
    return false;
}

void TWatchMainForm::StopWatchAutoResume(bool promptToResume)
{
    Q_UNUSED(promptToResume);
}

void TWatchMainForm::StopWatchStartFrom(quint32 aSecondCount)
{
    TStopWatchSnapshot snapshot;
    snapshot.SetValueInSeconds(aSecondCount);
    snapshot.SetMode(FOptions.GetTimerMode());
    StopWatchStart(&snapshot);
}

void TWatchMainForm::StopWatchStartFromLastValue()
{
    StopWatchStartFrom(GetCurStopWatch().GetValueAsSeconds());
}

// Opens the set-value dialog ("Set initial timer value") on the current
// value and starts from the value confirmed there.
void TWatchMainForm::StopWatchStartFromPresetValue() {}

// Close step 1: the window placement is not saved when configuration
// writing is off; a timer that is not idle writes the resume file.
void TWatchMainForm::FormCloseQuery() {}

// Close step 3: the options file is written through the configuration.
void TWatchMainForm::FormClose() {}
