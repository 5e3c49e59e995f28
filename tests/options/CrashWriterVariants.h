#pragma once

#include "options/StopWatchOptions.h"

// The two option sets the crash writer saves by turns.
inline void ApplyCrashWriterVariant(TStopWatchOptions &options, int variant)
{
    options.Initialize();
    if (variant % 2 == 1) {
        options.SetAlwaysOnTop(true);
        options.SetTimerMode(tmCountDown);
        options.SetLabelBGColor(clBlue);
        options.GetLabelFont().SetName(QStringLiteral("A much longer face name than Verdana"));
        options.GetSmallLabelFont().SetSize(12);
    }
}
