#pragma once

// A main window on a fake clock with default options, shown and active,
// and the helpers the window tests share.

#include "config/StopWatchConfig.h"
#include "core/StopWatch.h"
#include "fakes/FakeClock.h"
#include "options/StopWatchOptions.h"
#include "ui/ActionButton.h"
#include "ui/ErrorBox.h"
#include "ui/ReadoutPane.h"
#include "ui/StatusPane.h"
#include "ui/TaskDialog.h"
#include "ui/ThinProgressBar.h"
#include "ui/TickScheduler.h"
#include "ui/TrayIconController.h"
#include "ui/WatchMainForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class MainFormTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        TTaskDialog::ClearNextAnswers();
        TErrorBox::SetTestHook([this](QMessageBox &box) {
            ErrorMessages << box.text();
            box.accept();
        });
        Recreate();
    }

    // A new window on the options as they stand.
    void Recreate()
    {
        Form.reset();
        if (!Config) {
            // A configuration in a private folder that reads and writes
            // nothing, so that no file carries over from one window to the
            // next.
            qputenv("XDG_CONFIG_HOME", ConfigHome.path().toLocal8Bit());
            Config = TAppConfig::Create<TStopWatchConfig>(
                true, Options,
                TAppEnvironment{.Arguments = {QStringLiteral("-nrc"), QStringLiteral("-nwc")}});
        }
        Form = std::make_unique<TWatchMainForm>(Options, *Config, Clock);
        // The test drives the ticks with the fake clock.
        Form->findChild<TTickScheduler *>(QStringLiteral("MainTimer"))->Stop();
        Form->show();
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    void TearDown() override
    {
        Form.reset();
        TErrorBox::SetTestHook({});
        TTaskDialog::ClearNextAnswers();
    }

    // Time passes on the fake clock with a tick every 250 ms.
    void RunFor(quint32 ms)
    {
        for (quint32 done = 0; done < ms; done += TWatchMainForm::MainTimerIntervalMs) {
            Clock.Advance(TWatchMainForm::MainTimerIntervalMs);
            Form->MainTimerTick();
        }
    }
    // Time passes while the user keeps working at the computer.
    void RunActiveFor(quint32 ms)
    {
        for (quint32 done = 0; done < ms; done += TWatchMainForm::MainTimerIntervalMs) {
            Clock.Advance(TWatchMainForm::MainTimerIntervalMs);
            Clock.UserInput();
            Form->MainTimerTick();
        }
    }

    template <typename T> T *Control(const char *name) const
    {
        T *control = Form->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    QAction *Action(const char *name) const { return Control<QAction>(name); }
    TReadoutPane *Main() const { return Control<TReadoutPane>("dispTimerMain"); }
    TReadoutPane *Minutes() const { return Control<TReadoutPane>("dispTimerMin"); }
    TReadoutPane *Seconds() const { return Control<TReadoutPane>("dispTimerSec"); }
    TThinProgressBar *Progress() const { return Control<TThinProgressBar>("spProgress"); }
    TStatusPane *Pane(const char *name) const { return Control<TStatusPane>(name); }
    TActionButton *StartButton() const { return Control<TActionButton>("btStart"); }
    TWatchState State() const { return Form->GetCurStopWatch().GetState(); }

    // The event loop goes idle once, as between two key presses of a user:
    // the enabling rules of the actions run.
    static void Idle()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // A key pressed on the window, as the user would.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        Idle();
        QTest::keyClick(Form.get(), key, modifiers);
    }

    // The shown window as a PNG under the build folder; @2x and so on on
    // scaled screens.
    void SaveScreenshot(const QString &name)
    {
        const QString folder = QStringLiteral(VV_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        Idle(); // buttons and menus as the user would see them
        QApplication::processEvents();
        const qreal ratio = Form->devicePixelRatioF();
        const QString suffix = ratio > 1.0 ? QStringLiteral("@%1x").arg(ratio) : QString();
        EXPECT_TRUE(
            Form->grab().save(folder + QLatin1Char('/') + name + suffix + QStringLiteral(".png")));
    }

    FakeClock Clock;
    TStopWatchOptions Options;
    QTemporaryDir ConfigHome;
    std::unique_ptr<TStopWatchConfig> Config;
    std::unique_ptr<TWatchMainForm> Form;
    QStringList ErrorMessages;
};

// Runs work on the modal dialog of type T once it is open, from inside its
// own event loop; a dialog that work leaves open is rejected, so that a
// failing test cannot hang.
template <typename T> void WhenModalShown(std::function<void(T &)> work, int triesLeft = 200)
{
    QTimer::singleShot(
        triesLeft == 200 ? 0 : 10, qApp, [work = std::move(work), triesLeft]() mutable {
            auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                if (triesLeft > 0)
                    WhenModalShown<T>(std::move(work), triesLeft - 1);
                else
                    ADD_FAILURE() << "no modal dialog of the expected kind was shown";
                return;
            }
            work(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
}

// Runs work on the popup menu once it is open, then closes it.
inline void WhenPopupShown(std::function<void(QMenu &)> work, int triesLeft = 200)
{
    QTimer::singleShot(10, qApp, [work = std::move(work), triesLeft]() mutable {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu == nullptr) {
            if (triesLeft > 0)
                WhenPopupShown(std::move(work), triesLeft - 1);
            else
                ADD_FAILURE() << "no popup menu was shown";
            return;
        }
        work(*menu);
        menu->close();
    });
}
