// The event commands dialog: "Try it" runs what the field holds (not yet
// saved) with sample values through the real /bin/sh and shows how it
// ended and what it wrote; OK keeps the fields, Cancel does not.

#include "ui/EventCommandsDialog.h"

#include "options/EventCommandOptions.h"
#include "support/WaitUntil.h"
#include "ui/EventCommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One row of the table. Result leaves out the event's caption, which the test puts in front
// itself, and Output decides two checks: the text shown and whether the output field is visible at
// all.
struct TTryCase
{
    const char *Name;
    TTimerEvent Event;
    const char *Command;
    const char *Result; // the result line after the event's caption
    const char *Output;
};

// GoogleTest finds this overload through the argument's type and puts the row's name in its
// messages; without it a failure would print the struct as raw bytes.
void PrintTo(const TTryCase &row, std::ostream *out)
{
    *out << row.Name;
}

class EventCommandsDialogTest : public ::testing::TestWithParam<TTryCase>
{
protected:
    // Members are built in the order of their declaration, so Options must stay ahead of Commands,
    // and both ahead of Dialog, which takes references to them.
    EventCommandsDialogTest() : Commands(Options, [] { return nullptr; }), Dialog(Options, Commands)
    {
        // One second keeps the OverItsTime row short although its command sleeps for 100 s; the
        // "after 1 s" in that row's result is this number.
        Options.SetTimeoutSeconds(1);
    }

    template <typename W> W *Child(const QString &name)
    {
        // A missing widget is recorded as a failure, but the null pointer still goes back to the
        // caller, which has to check it before use.
        auto *widget = Dialog.findChild<W *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    TEventCommandOptions Options;
    TEventCommands Commands;
    TEventCommandsDialog Dialog;
};

} // namespace

TEST_P(EventCommandsDialogTest, TryItShowsHowTheCommandEnded)
{
    const TTryCase &row = GetParam();
    const QString key = TimerEventKey(row.Event);
    Dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Dialog));
    auto *edit = Child<QLineEdit>(QStringLiteral("edCommand") + key);
    auto *tryIt = Child<QPushButton>(QStringLiteral("btTry") + key);
    auto *result = Child<QLabel>(QStringLiteral("lbTryResult"));
    auto *output = Child<QPlainTextEdit>(QStringLiteral("edTryOutput"));
    ASSERT_TRUE(edit && tryIt && result && output);
    EXPECT_FALSE(tryIt->isEnabled()) << "nothing to try yet";

    QTest::keyClicks(edit, QString::fromUtf8(row.Command));
    ASSERT_TRUE(tryIt->isEnabled());
    QTest::mouseClick(tryIt, Qt::LeftButton);
    // This is read right after the click, so the text for a running command has to be set while
    // the click is handled, before the result can replace it.
    EXPECT_TRUE(result->text().startsWith(QStringLiteral("Running the command at ")));
    // The caption marks its accelerator with '&', which the result line does not show. The
    // ExitStatusAndSampleValues row thus expects the bare caption, a blank and "the command ended
    // with exit status 4."
    const QString expected = TEventCommandsDialog::EventCaption(row.Event).remove(u'&') + u' ' +
                             QString::fromUtf8(row.Result);
    // The whole line is compared, so the text for the running command cannot end the wait early.
    EXPECT_TRUE(WaitUntil([&] { return result->text() == expected; }, 30000))
        << result->text().toStdString();
    EXPECT_EQ(output->toPlainText(), QString::fromUtf8(row.Output));
    EXPECT_EQ(output->isVisible(), *row.Output != '\0');
    EXPECT_TRUE(Options.GetCommand(row.Event).isEmpty()) << "trying saves nothing";
}

// Status 127 is what a POSIX shell returns for a command it cannot find. The message in that row
// has the wording of dash, so the row depends on which shell /bin/sh is; it also shows that error
// output reaches the field. OverItsTime expects what was written before the command was ended.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventCommandsDialogTest,
    ::testing::Values(
        TTryCase{"ExitStatusAndSampleValues", teStop,
                 "echo \"$VAZIVAZOR_EVENT $VAZIVAZOR_TRY $VAZIVAZOR_VALUE $VAZIVAZOR_STATE\"; "
                 "exit 4",
                 "the command ended with exit status 4.", "stop 1 300 idle"},
        TTryCase{"RoutineStep", teRoutineStep,
                 "echo \"$VAZIVAZOR_ROUTINE/$VAZIVAZOR_STEP $VAZIVAZOR_STEP_NUMBER of "
                 "$VAZIVAZOR_STEP_COUNT\"",
                 "the command ended with exit status 0.", "Sample routine/Sample step 1 of 3"},
        TTryCase{"ErrorOfTheShell", teStart, "no-such-program-here",
                 "the command ended with exit status 127.",
                 "/bin/sh: 1: no-such-program-here: not found"},
        TTryCase{"OverItsTime", teWarning, "echo waiting; sleep 100",
                 "the command was still running after 1 s and was ended.", "waiting"}),
    [](const ::testing::TestParamInfo<TTryCase> &row) { return row.param.Name; });

TEST(EventCommandsDialogKeepTest, OkKeepsTheCommandsCancelDoesNot)
{
    TEventCommandOptions options;
    options.SetCommand(tePause, QStringLiteral("playerctl pause"));
    TEventCommands commands(options, [] { return nullptr; });
    // Cancel has to come first: it leaves the options as they were, so the second dialog still
    // opens with "playerctl pause". After OK the pause command is empty and the check of the shown
    // text would fail.
    for (const bool ok : {false, true}) {
        TEventCommandsDialog dialog(options, commands);
        auto *pause = dialog.findChild<QLineEdit *>(QStringLiteral("edCommandPause"));
        auto *back = dialog.findChild<QLineEdit *>(QStringLiteral("edCommandBack"));
        ASSERT_TRUE(pause && back);
        EXPECT_EQ(pause->text(), QStringLiteral("playerctl pause")) << "shows what is set";
        pause->clear();
        back->setText(QStringLiteral("  notify-send \"Back\"  "));
        ok ? dialog.accept() : dialog.reject();
        EXPECT_EQ(options.GetCommand(tePause), ok ? QString() : QStringLiteral("playerctl pause"));
        // OK stores the command without the blanks around it, while the quotes inside stay.
        EXPECT_EQ(options.GetCommand(teBack),
                  ok ? QStringLiteral("notify-send \"Back\"") : QString());
    }
}
