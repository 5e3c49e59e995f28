/*
 * Turns the user's choices into stored options and applies them to the window. The command
 * handlers read a checked action or run a dialog, write to FOptions, and then call what shows the
 * change, often ApplyDisplayOptions. That method reads the look back from FOptions, so an option
 * has to be stored before it runs. Options that matter only later, such as auto transparency, are
 * just stored. The activation handlers set the window's opacity.
 */
#include "core/StopWatch.h"
#include "options/StopWatchOptions.h"
#include "ui/ColorMapping.h"
#include "ui/FontMapping.h"
#include "ui/ReadoutFontDialog.h"
#include "ui/ReadoutPane.h"
#include "ui/TickScheduler.h"
#include "ui/WatchMainForm.h"

#include <QAction>
#include <QColorDialog>
#include <QWindow>

// --- Fonts and colours of the read-outs ---------------------------------------

QColor TWatchMainForm::LabelTextColor() const
{
    return ColorToQColor(FOptions.GetLabelFont().GetColor(), palette(),
                         palette().color(QPalette::Text));
}

QColor TWatchMainForm::LabelDimColor() const
{
    return ColorToQColor(FOptions.GetLabelDimColor(), palette(), palette().color(QPalette::Mid));
}

QColor TWatchMainForm::LabelBackgroundColor() const
{
    return ColorToQColor(FOptions.GetLabelBGColor(), palette(), palette().color(QPalette::Base));
}

// Sets the whole look anew from FOptions, whichever option changed, so callers need not work out
// what depends on it. FStopWatch is dereferenced near the end and must exist by then.
void TWatchMainForm::ApplyDisplayOptions()
{
    dispTimerMain->setFont(FontToQFont(FOptions.GetLabelFont()));
    dispTimerMain->SetBlinkColor(LabelDimColor());
    const QFont smallFont = FontToQFont(FOptions.GetSmallLabelFont());
    dispTimerMin->setFont(smallFont);
    dispTimerSec->setFont(smallFont);
    // The small read-outs show the label colour; only the main one dims.
    dispTimerMin->SetTextColor(ColorToQColor(FOptions.GetSmallLabelFont().GetColor(), palette(),
                                             palette().color(QPalette::Text)));
    dispTimerSec->SetTextColor(dispTimerMin->TextColor());
    const QColor fill = LabelBackgroundColor();
    for (TReadoutPane *pane : {dispTimerMain, dispTimerMin, dispTimerSec})
        pane->SetFillColor(fill);
    UpdatePausedLook(*FStopWatch);
    ApplyStayOnTop(FOptions.GetAlwaysOnTop());
}

void TWatchMainForm::ApplyStayOnTop(bool onTop)
{
    // ApplyDisplayOptions comes here after font and colour changes too; without this test each of
    // them would set the window's flags again.
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return;
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    if (QWindow *window = windowHandle()) {
        // The live window only asks the window manager for the new state:
        // QWidget::setWindowFlags would destroy and map it again, under a
        // new id and wherever the window manager then puts it.
        overrideWindowFlags(flags);
        // overrideWindowFlags only updates the widget's own record, which the test above reads on
        // the next call; this line changes the native window.
        window->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
}

void TWatchMainForm::SelectDisplayColor(TDisplayColorKind kind)
{
    TColor current = 0;
    switch (kind) {
    case dckFontColor:
        current = FOptions.GetLabelFont().GetColor();
        break;
    case dckDimmedColor:
        current = FOptions.GetLabelDimColor();
        break;
    case dckBackgroundColor:
        current = FOptions.GetLabelBGColor();
        break;
    }

    QColorDialog dialog(ColorToQColor(current, palette(), palette().color(QPalette::Text)), this);
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const TColor chosen = QColorToColor(dialog.selectedColor());

    switch (kind) {
    // One font colour serves the large and the small read-outs, so it goes into both fonts.
    // Changing a copy and storing it back keeps the rest of each font.
    case dckFontColor: {
        TFont labelFont = FOptions.GetLabelFont();
        labelFont.SetColor(chosen);
        FOptions.SetLabelFont(labelFont);
        TFont smallFont = FOptions.GetSmallLabelFont();
        smallFont.SetColor(chosen);
        FOptions.SetSmallLabelFont(smallFont);
        break;
    }
    case dckDimmedColor:
        FOptions.SetLabelDimColor(chosen);
        break;
    case dckBackgroundColor:
        FOptions.SetLabelBGColor(chosen);
        break;
    }
    ApplyDisplayOptions();
}

void TWatchMainForm::SelectDisplayFont()
{
    // Kept aside because the dialog is there to choose the font, not its colour; it is put back
    // after AssignDialogFont.
    const TColor color = FOptions.GetLabelFont().GetColor();

    TReadoutFontDialog dialog(FontToDialogFont(FOptions.GetLabelFont()), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();

    TFont labelFont = FOptions.GetLabelFont();
    AssignDialogFont(chosen, dialog.ShownFamily(), labelFont);
    labelFont.SetColor(color);
    FOptions.SetLabelFont(labelFont);
    // The small font becomes a copy of the new label font with its own size, so a different family
    // or colour it had before is replaced.
    TFont smallFont = labelFont;
    smallFont.SetSize(SmallLabelFontSize);
    FOptions.SetSmallLabelFont(smallFont);
    ApplyDisplayOptions();
}

void TWatchMainForm::ResetFontAndColor()
{
    FOptions.InitializeFontAndColor();
    ApplyDisplayOptions();
}

// --- Activation -------------------------------------------------------------

void TWatchMainForm::ApplicationActivationChanged(bool active)
{
    RunGuarded([this, active] {
        if (active)
            ApplicationEventsActivate();
        else
            ApplicationEventsDeactivate();
    });
}

void TWatchMainForm::ApplicationEventsDeactivate()
{
    // Only the low eight bits count, which keeps the opacity within 0.0 to 1.0: 128 gives 128 /
    // 255, about 0.5, and 256 wraps to 0, fully transparent.
    const int blend = FOptions.GetAutoTransparencyBlendValue() & 0xFF;
    setWindowOpacity(FOptions.GetAutoTransparency() ? blend / 255.0 : 1.0);
}

void TWatchMainForm::ApplicationEventsActivate()
{
    // Done whether or not auto transparency is on, so a window faded earlier is opaque again even
    // if the option has since been switched off.
    setWindowOpacity(1.0);
}

// --- Option commands --------------------------------------------------------

void TWatchMainForm::aOptStayOnTopExecute()
{
    FOptions.SetAlwaysOnTop(aOptStayOnTop->isChecked());
    ApplyDisplayOptions();
}

void TWatchMainForm::aOptShowTimeInTitleExecute()
{
    FOptions.SetShowTimeInTitle(aOptShowTimeInTitle->isChecked());
    UpdateStateDisplay(*FStopWatch);
}

void TWatchMainForm::aOptAutoTransparencyExecute()
{
    // Nothing to apply now: ApplicationEventsDeactivate reads the option when the application is
    // next deactivated.
    FOptions.SetAutoTransparency(aOptAutoTransparency->isChecked());
}

void TWatchMainForm::aOptBlinkWhenPausedExecute()
{
    FOptions.SetBlinkWhenPaused(aOptBlinkWhenPaused->isChecked());
    // Blinking and dimming exclude each other: switching one on clears the other, while switching
    // it off leaves the other alone, so both may be off.
    if (FOptions.GetBlinkWhenPaused())
        FOptions.SetDimWhenPaused(false);
    ApplyOptionsToActions();
    ApplyDisplayOptions();
}

void TWatchMainForm::aOptDimWhenPausedExecute()
{
    FOptions.SetDimWhenPaused(aOptDimWhenPaused->isChecked());
    if (FOptions.GetDimWhenPaused())
        FOptions.SetBlinkWhenPaused(false);
    // The blink action may still be checked although its option was just cleared, so the actions
    // are brought in line with FOptions.
    ApplyOptionsToActions();
    ApplyDisplayOptions();
}

void TWatchMainForm::aOptSuspendOnIdleExecute()
{
    FOptions.SetSuspendOnIdle(aOptSuspendOnIdle->isChecked());
    // The option is stored first so that the new schedule can take it into account.
    MainTimer->Reschedule();
}

void TWatchMainForm::aOptMinimizeOnStartExecute()
{
    FOptions.SetMinimizeOnStart(aOptMinimizeOnStart->isChecked());
}

void TWatchMainForm::aOptOnStartupResumeLastExecute()
{
    FOptions.SetStartupResumeLast(aOptOnStartupResumeLast->isChecked());
}

void TWatchMainForm::aOptFontExecute()
{
    SelectDisplayFont();
}

void TWatchMainForm::aOptFontColorExecute()
{
    SelectDisplayColor(dckFontColor);
}

void TWatchMainForm::aOptFontDimColorExecute()
{
    SelectDisplayColor(dckDimmedColor);
}

void TWatchMainForm::aOptBGColorExecute()
{
    SelectDisplayColor(dckBackgroundColor);
}

void TWatchMainForm::aOptFontDefaultExecute()
{
    ResetFontAndColor();
}
