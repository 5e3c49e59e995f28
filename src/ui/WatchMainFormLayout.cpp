/*
 * Builds the main window's widgets and wires their signals. CreateControls stacks the read-out
 * panel, the progress bar, the lap panel and the button row in one column, then adds the status
 * bar and the tray icon. The helpers store the widgets in members of the form, so CreateControls
 * has to run before code that uses those members. The window's size is fixed; FitHeightToLaps
 * changes its height when the lap panel appears or goes.
 */
#include "ui/AboutInfo.h"
#include "ui/ActionButton.h"
#include "ui/LapPanel.h"
#include "ui/ReadoutPane.h"
#include "ui/StatusPane.h"
#include "ui/ThinProgressBar.h"
#include "ui/TrayIconController.h"
#include "ui/WatchMainForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

// Sizes at 96 DPI in device-independent pixels; Qt scales them on high-DPI
// screens together with the fonts.
namespace {
constexpr int FormMargin = 7;   // left, top, right of the read-out panel
constexpr int PanelSpacing = 5; // inside the read-out panel
// Exactly what the panel holds: 5 + 64 + 5 + 31 + 5 = 110, that is, three times PanelSpacing plus
// both read-out heights. Change it together with them.
constexpr int PanelHeight = 110;
constexpr int MainReadoutWidth = 344;
constexpr int MainReadoutHeight = 64;
// Two of these leave 344 - 2 * 165 = 14 pixels between them under the main read-out.
constexpr int SmallReadoutWidth = 165;
constexpr int SmallReadoutHeight = 31;
constexpr int ProgressHeight = 4;
constexpr int StartButtonWidth = 110;
constexpr int StatusBarHeight = 19;
constexpr int LapPanelHeight = 110; // about five laps; the window grows by it
} // namespace

void TWatchMainForm::CreateControls()
{
    // No maximise button is asked for, as the window has a fixed size. The call replaces the whole
    // flag set; ApplyStayOnTop later adds its flag to this one.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(FormMargin, FormMargin, FormMargin, 0);
    column->setSpacing(0);
    column->addWidget(CreateTimerPanel());

    // The progress bar sits under the panel, aligned with the read-outs.
    spProgress = new TThinProgressBar(central);
    spProgress->setObjectName(QStringLiteral("spProgress"));
    spProgress->setFixedSize(MainReadoutWidth, ProgressHeight);
    spProgress->setAccessibleName(tr("Count-down progress"));
    column->addSpacing(2);
    column->addWidget(spProgress, 0, Qt::AlignHCenter);
    FLapPanel = new TLapPanel(central);
    FLapPanel->setFixedSize(MainReadoutWidth, LapPanelHeight);
    column->addWidget(FLapPanel, 0, Qt::AlignHCenter);
    connect(FLapPanel, &TLapPanel::VisibilityChanged, this, &TWatchMainForm::FitHeightToLaps);
    connect(FLapPanel, &TLapPanel::LapsChanged, this, &TWatchMainForm::NotifyRemote);
    // This stretch and the one below the buttons share the spare height equally, which keeps the
    // row midway between the widgets above and the status bar.
    column->addStretch(1);
    column->addWidget(CreateButtonRow());
    column->addStretch(1);
    setCentralWidget(central);

    CreateStatusBar();
    // The size without laps, the same as FitHeightToLaps(false) gives.
    setFixedSize(ClientWidth, ClientHeight);

    FTrayIcon = new TTrayIconController(this);
    connect(FTrayIcon, &TTrayIconController::Clicked, this,
            [this] { RunGuarded([this] { TrayIconClicked(); }); });
}

// The lap list shows only while there are laps; the window grows by it.
void TWatchMainForm::FitHeightToLaps(bool lapsShown)
{
    // Counted from ClientHeight and not from the present height, so repeated signals cannot add
    // up: with laps the window is 110 + 5 = 115 pixels taller, without them it is back at
    // ClientHeight.
    setFixedSize(ClientWidth, ClientHeight + (lapsShown ? LapPanelHeight + PanelSpacing : 0));
}

QWidget *TWatchMainForm::CreateTimerPanel()
{
    pnlTimerMain = new QWidget(this);
    pnlTimerMain->setObjectName(QStringLiteral("pnlTimerMain"));
    pnlTimerMain->setFixedHeight(PanelHeight);
    auto *panelLayout = new QVBoxLayout(pnlTimerMain);
    panelLayout->setContentsMargins(PanelSpacing, PanelSpacing, PanelSpacing, PanelSpacing);
    panelLayout->setSpacing(PanelSpacing);

    dispTimerMain = new TReadoutPane(pnlTimerMain);
    dispTimerMain->setObjectName(QStringLiteral("dispTimerMain"));
    dispTimerMain->setFixedSize(MainReadoutWidth, MainReadoutHeight);
    dispTimerMain->setAccessibleName(tr("Time"));
    panelLayout->addWidget(dispTimerMain, 0, Qt::AlignHCenter);

    auto *smallRow = new QHBoxLayout;
    smallRow->setSpacing(0);
    dispTimerMin = new TReadoutPane(pnlTimerMain);
    dispTimerMin->setObjectName(QStringLiteral("dispTimerMin"));
    dispTimerMin->setFixedSize(SmallReadoutWidth, SmallReadoutHeight);
    dispTimerSec = new TReadoutPane(pnlTimerMain);
    dispTimerSec->setObjectName(QStringLiteral("dispTimerSec"));
    dispTimerSec->setFixedSize(SmallReadoutWidth, SmallReadoutHeight);
    dispTimerMin->setAccessibleName(tr("Total minutes"));
    dispTimerSec->setAccessibleName(tr("Total seconds"));
    smallRow->addWidget(dispTimerMin);
    smallRow->addStretch(1);
    smallRow->addWidget(dispTimerSec);
    // smallRow was made without a parent; addLayout hands it to panelLayout, which then owns it.
    panelLayout->addLayout(smallRow);

    connect(dispTimerMain, &TReadoutPane::DoubleClicked, this,
            [this] { RunGuarded([this] { dispTimerMainDblClick(); }); });
    // The caller adds the panel to its column, which reparents it from the form to the central
    // widget.
    return pnlTimerMain;
}

QWidget *TWatchMainForm::CreateButtonRow()
{
    auto *row = new QWidget(this);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(PanelSpacing, 0, PanelSpacing, 0);

    btStart = new TActionButton(row);
    btStart->setObjectName(QStringLiteral("btStart"));
    // A fixed width keeps btStop from moving when the text of btStart changes length.
    btStart->setFixedWidth(StartButtonWidth);
    btStop = new TActionButton(row);
    btStop->setObjectName(QStringLiteral("btStop"));
    btOptions = new QPushButton(tr("&Options"), row);
    btOptions->setObjectName(QStringLiteral("btOptions"));
    btStart->setAccessibleDescription(tr("Starts, pauses or resumes the timer (F9)"));
    btStop->setAccessibleDescription(tr("Stops the timer (Shift+F9)"));
    btOptions->setAccessibleDescription(tr("Opens the options menu"));

    rowLayout->addWidget(btStart);
    rowLayout->addWidget(btStop);
    rowLayout->addStretch(1);
    rowLayout->addWidget(btOptions);
    return row;
}

void TWatchMainForm::CreateStatusBar()
{
    QStatusBar *bar = statusBar();
    // The grip would offer a resize that the fixed window size rules out.
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(StatusBarHeight);

    //: Status-bar label before the version number; keep the two blanks at the end.
    spVersion = new TStatusPane(tr("Version:  "), bar);
    spVersion->setObjectName(QStringLiteral("spVersion"));
    spVersion->SetCaption(AboutInfo::ProgramVersion());
    spRoutine = new TStatusPane(QString(), bar);
    spRoutine->setObjectName(QStringLiteral("spRoutine"));
    spRoutine->setAccessibleDescription(tr("Step of the routine"));
    // Hidden before it joins the bar, so it takes no room until something shows it.
    spRoutine->hide();
    spReleaseInfo = new TStatusPane(QString(), bar);
    spReleaseInfo->setObjectName(QStringLiteral("spReleaseInfo"));
    //: Status-bar label before the state (Idle, Running, ...); keep the two blanks at the end.
    spState = new TStatusPane(tr("State:  "), bar);
    spState->setObjectName(QStringLiteral("spState"));
    spMode = new TStatusPane(tr("Mode:"), bar);
    spMode->setObjectName(QStringLiteral("spMode"));

    // A status pane's accessible name is its text, so a change of state
    // reaches screen readers as a name change of the state pane, raised
    // only when the state changes.
    spState->setAccessibleDescription(tr("State of the timer"));
    spMode->setAccessibleDescription(tr("Direction of the next count"));

    bar->addWidget(spVersion);
    bar->addWidget(spRoutine);
    // The stretch factor gives this pane the spare width between the left panes and the permanent
    // ones, which temporary status messages do not cover.
    bar->addWidget(spReleaseInfo, 1);
    bar->addPermanentWidget(spState);
    bar->addPermanentWidget(spMode);
}
