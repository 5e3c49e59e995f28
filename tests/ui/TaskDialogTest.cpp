/*
 * Checks the task dialog in two ways: with answers queued beforehand, so that no window appears,
 * and with real dialogs driven by clicks and keys. Execute and AskYesNo block until the dialog is
 * answered, so a test first schedules the user's part with WhenTaskDialogShown, which runs it
 * inside the dialog's event loop, and checks the result after the call returns. The answer queue
 * belongs to the class and not to one dialog, so the fixture empties it around its tests. The
 * conversion of text to HTML is tested without a dialog, and the last test saves pictures.
 */
#include "ui/TaskDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs work on the task dialog once it is shown modally, from inside its
// own event loop. A dialog that work leaves open is closed with Escape so
// that a failing test cannot hang.
void WhenTaskDialogShown(std::function<void(TTaskDialog &)> work, int triesLeft = 200)
{
    // Must be called before the dialog is executed, since the timer fires only once an event loop
    // runs. The first try comes without delay and the 200 further ones 10 ms apart, so it gives up
    // after about two seconds. Each retry moves work into the next timer, which is why the lambda
    // is mutable.
    QTimer::singleShot(
        triesLeft == 200 ? 0 : 10, qApp, [work = std::move(work), triesLeft]() mutable {
            // The cast gives null both when nothing modal is open and when the modal window is of
            // another type; either way it tries again.
            auto *dialog = qobject_cast<TTaskDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                if (triesLeft > 0)
                    WhenTaskDialogShown(std::move(work), triesLeft - 1);
                else
                    ADD_FAILURE() << "no task dialog was shown";
                return;
            }
            work(*dialog);
            // The pointer is still good even if work closed the dialog: this callback runs inside
            // the dialog's event loop, so Execute cannot return before it ends. An ASSERT that
            // fails in work leaves only work, and the dialog is then closed here.
            if (dialog->isVisible())
                dialog->reject();
        });
}

class TaskDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { TTaskDialog::ClearNextAnswers(); }
    // A test that stops early can leave answers unused, and the next question would take one of
    // them instead of being shown.
    void TearDown() override { TTaskDialog::ClearNextAnswers(); }
};

TEST_F(TaskDialogTest, QueuedAnswersAreConsumedInOrderWithoutShowing)
{
    // The second argument is the state of the verification box that goes with the answer.
    TTaskDialog::SetNextAnswer(QDialogButtonBox::Yes, true);
    TTaskDialog::SetNextAnswer(QDialogButtonBox::No, true);
    TTaskDialog::SetNextAnswer(QDialogButtonBox::Yes, false);

    bool checked = false;
    EXPECT_TRUE(AskYesNo(nullptr, QStringLiteral("Confirmation"), QString(),
                         QStringLiteral("<b>Stop the timer now?</b>"),
                         QStringLiteral("Do &not ask again in the future"), &checked));
    EXPECT_TRUE(checked);
    EXPECT_FALSE(AskYesNo(nullptr, QStringLiteral("Confirmation"), QString(), QStringLiteral("?"),
                          QStringLiteral("Do &not ask again in the future"), &checked));
    EXPECT_TRUE(checked) << "the box state is reported on No as well; the caller decides";
    EXPECT_TRUE(AskYesNo(nullptr, QStringLiteral("Confirmation"), QString(), QStringLiteral("?"),
                         QStringLiteral("Do &not ask again in the future"), &checked));
    // checked was still true from the question before, so false here shows that it is written
    // anew.
    EXPECT_FALSE(checked);
    // Three answers for three questions: each question took exactly one.
    EXPECT_FALSE(TTaskDialog::HasNextAnswer());
}

TEST_F(TaskDialogTest, YesNoQuestionAsShownAnsweredByTheUser)
{
    // The checks in the lambda count only if it ran; this flag proves that it did.
    bool seen = false;
    WhenTaskDialogShown([&seen](TTaskDialog &dialog) {
        seen = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Confirmation"));
        EXPECT_EQ(dialog.Icon(), tdiConfirmation);
        EXPECT_TRUE(dialog.MainInstruction().isEmpty());
        EXPECT_EQ(dialog.Buttons(), QDialogButtonBox::Yes | QDialogButtonBox::No);
        EXPECT_EQ(dialog.DefaultButton(), QDialogButtonBox::Yes);
        EXPECT_TRUE(dialog.ButtonBox()->button(QDialogButtonBox::Yes)->isDefault());
        ASSERT_TRUE(dialog.VerificationBox()->isVisible());
        EXPECT_EQ(dialog.VerificationBox()->text(),
                  QStringLiteral("Do &not ask again in the future"));
        EXPECT_FALSE(dialog.VerificationBox()->isChecked());
        // A check box reacts on its indicator and label only. If the layout stretches it, the
        // centre, where a click goes by default, can lie beyond the text, so the click is aimed
        // near the left edge at half height.
        QTest::mouseClick(dialog.VerificationBox(), Qt::LeftButton, {},
                          QPoint(8, dialog.VerificationBox()->height() / 2));
        EXPECT_TRUE(dialog.VerificationBox()->isChecked());
        // Comes last because it ends the dialog; the parts examined above have to be visible for
        // their checks.
        QTest::mouseClick(dialog.ButtonBox()->button(QDialogButtonBox::Yes), Qt::LeftButton);
    });
    bool checked = false;
    const bool yes = AskYesNo(nullptr, QStringLiteral("Confirmation"), QString(),
                              QStringLiteral("<b>Resume file detected.</b> Start stopwatch from "
                                             "previously saved value?"),
                              QStringLiteral("Do &not ask again in the future"), &checked);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(yes);
    EXPECT_TRUE(checked);
}

TEST_F(TaskDialogTest, QuestionWithoutVerificationReportsUnchecked)
{
    TTaskDialog::SetNextAnswer(QDialogButtonBox::Yes, true);
    // Starts as true, and the queued answer says checked too. Without a verification text there is
    // no box to tick, so false must be reported all the same.
    bool checked = true;
    EXPECT_TRUE(AskYesNo(nullptr, QStringLiteral("Q"), QString(), QStringLiteral("?"), QString(),
                         &checked));
    EXPECT_FALSE(checked);
}

// Escape and the window's close box answer with the escape button.
struct TEscapeCase
{
    const char *Name;
    QDialogButtonBox::StandardButtons Buttons;
    QDialogButtonBox::StandardButton Default;
    QDialogButtonBox::StandardButton Expected;
};

// GoogleTest finds this overload through the type's namespace and prints the row's name; otherwise
// it would show the bytes of the struct.
void PrintTo(const TEscapeCase &row, std::ostream *out)
{
    *out << row.Name;
}

// Joins the fixture, for its clearing of the answer queue, with the parameter interface.
class TaskDialogEscapeTest : public TaskDialogTest,
                             public ::testing::WithParamInterface<TEscapeCase>
{
};

TEST_P(TaskDialogEscapeTest, EscapeAndCloseBoxAnswerTheEscapeButton)
{
    const TEscapeCase &row = GetParam();
    // Each way of closing gets a new dialog, so the second round cannot pass on an answer kept
    // from the first.
    for (const bool useCloseBox : {false, true}) {
        TTaskDialog dialog;
        dialog.SetCaption(QString::fromLatin1(row.Name));
        dialog.SetContent(QStringLiteral("text"));
        dialog.SetButtons(row.Buttons, row.Default);
        dialog.SetVerificationText(QStringLiteral("Do &not ask again in the future"));
        EXPECT_EQ(dialog.EscapeButton(), row.Expected);
        WhenTaskDialogShown([useCloseBox](TTaskDialog &shown) {
            // close sends the same close event as the title bar's button, which takes another path
            // through the dialog than the Escape key.
            if (useCloseBox)
                shown.close();
            else
                QTest::keyClick(&shown, Qt::Key_Escape);
        });
        // The answer is both returned and kept in the dialog, and the two have to agree.
        EXPECT_EQ(dialog.Execute(), row.Expected) << (useCloseBox ? "close box" : "Escape");
        EXPECT_EQ(dialog.Answer().Button, row.Expected);
    }
}

// With two buttons the refusing one is the escape button, and the default differs from it, so a
// mix-up of the two shows. A single button has to serve as its own escape: Ok alone answers Ok.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TaskDialogEscapeTest,
    ::testing::Values(TEscapeCase{"YesNo", QDialogButtonBox::Yes | QDialogButtonBox::No,
                                  QDialogButtonBox::Yes, QDialogButtonBox::No},
                      TEscapeCase{"OkCancel", QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                  QDialogButtonBox::Ok, QDialogButtonBox::Cancel},
                      TEscapeCase{"CloseOnly", QDialogButtonBox::Close, QDialogButtonBox::Close,
                                  QDialogButtonBox::Close},
                      TEscapeCase{"OkOnly", QDialogButtonBox::Ok, QDialogButtonBox::Ok,
                                  QDialogButtonBox::Ok}),
    [](const ::testing::TestParamInfo<TEscapeCase> &testCase) {
        // Becomes the end of the test's name, so it has to be unique within the suite and made of
        // letters, digits or underscores.
        return std::string(testCase.param.Name);
    });

TEST_F(TaskDialogTest, EnterAnswersTheDefaultButton)
{
    TTaskDialog dialog;
    dialog.SetContent(QStringLiteral("text"));
    // No is the default although Yes is also offered, so an Enter that simply meant agreement
    // would fail.
    dialog.SetButtons(QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No);
    WhenTaskDialogShown([](TTaskDialog &shown) { QTest::keyClick(&shown, Qt::Key_Return); });
    EXPECT_EQ(dialog.Execute(), QDialogButtonBox::No);
}

// Only <b> and </b> are markup; everything else is shown as typed.
struct TTextCase
{
    const char *Name;
    const char *Text;
    const char *Html;
};

void PrintTo(const TTextCase &row, std::ostream *out)
{
    *out << row.Name;
}

// The conversion is a plain function, so neither the dialog fixture nor its answer queue is
// needed.
class TaskDialogTextTest : public ::testing::TestWithParam<TTextCase>
{
};

TEST_P(TaskDialogTextTest, ConvertsToSafeRichText)
{
    EXPECT_EQ(TaskDialogTextToHtml(QString::fromUtf8(GetParam().Text)),
              QString::fromUtf8(GetParam().Html));
}

// Bold tags are accepted in either case and come out in lower case. Other angle brackets,
// ampersands and double quotes become entities. "\r\n" is one line break: "one\ntwo\r\nthree"
// gives two <br>, not three.
INSTANTIATE_TEST_SUITE_P(
    Texts, TaskDialogTextTest,
    ::testing::Values(TTextCase{"BoldPart", "<b>Resume file detected.</b> Start?",
                                "<b>Resume file detected.</b> Start?"},
                      TTextCase{"UpperCaseTags", "<B>x</B>", "<b>x</b>"},
                      TTextCase{"OtherTagsShownAsTyped", "<i>a</i> <a href=\"x\">",
                                "&lt;i&gt;a&lt;/i&gt; &lt;a href=&quot;x&quot;&gt;"},
                      TTextCase{"Ampersand", "Tea & cake < 5", "Tea &amp; cake &lt; 5"},
                      TTextCase{"LineBreaks", "one\ntwo\r\nthree", "one<br>two<br>three"},
                      TTextCase{"Empty", "", ""}),
    [](const ::testing::TestParamInfo<TTextCase> &testCase) {
        return std::string(testCase.param.Name);
    });

TEST_F(TaskDialogTest, ContentShowsBoldPartsAndEscapesTheRest)
{
    TTaskDialog dialog;
    dialog.SetContent(QStringLiteral("<b>Stop the timer now?</b> <script>"));
    const QLabel *label = nullptr;
    // The label is recognised by its text, and the pointer stays null if none matches.
    for (const QLabel *candidate : dialog.findChildren<QLabel *>()) {
        if (candidate->text().contains(QStringLiteral("Stop the timer")))
            label = candidate;
    }
    ASSERT_NE(label, nullptr);
    // The format has to be fixed: with Qt's automatic detection, a text without tags would count
    // as plain and show "&amp;" literally.
    EXPECT_EQ(label->textFormat(), Qt::RichText);
    EXPECT_EQ(label->text(), QStringLiteral("<b>Stop the timer now?</b> &lt;script&gt;"));
    // Content answers the text as it was set; the escaping exists only in the label.
    EXPECT_EQ(dialog.Content(), QStringLiteral("<b>Stop the timer now?</b> <script>"));
}

TEST_F(TaskDialogTest, FooterExpandsAndCollapsesWithItsToggle)
{
    TTaskDialog dialog;
    dialog.SetMainInstruction(QStringLiteral("Mirrowen VaziVazor 1.0.0 "));
    dialog.SetContent(QStringLiteral("A simple timer."));
    // The second argument labels the toggle while the footer is hidden, the third while it is
    // open.
    dialog.SetExpandedText(QStringLiteral("Please see file <b>readme.txt</b>."),
                           QStringLiteral("Show &help info"), QStringLiteral("Hide &help info"));
    dialog.SetButtons(QDialogButtonBox::Close, QDialogButtonBox::Close);
    bool clicks = false;
    WhenTaskDialogShown([&clicks](TTaskDialog &shown) {
        QToolButton *toggle = shown.ExpandToggle();
        // isVisible is true only while the window itself is shown, so these checks have to run
        // inside the open dialog.
        EXPECT_TRUE(toggle->isVisible());
        EXPECT_EQ(toggle->text(), QStringLiteral("Show &help info"));
        EXPECT_FALSE(shown.ExpandedTextLabel()->isVisible());
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_TRUE(shown.IsExpanded());
        EXPECT_EQ(toggle->text(), QStringLiteral("Hide &help info"));
        EXPECT_TRUE(shown.ExpandedTextLabel()->isVisible());
        EXPECT_TRUE(
            shown.ExpandedTextLabel()->text().contains(QStringLiteral("<b>readme.txt</b>")));
        // The second click has to undo all three effects of the first: the state, the visible text
        // and the toggle's label.
        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_FALSE(shown.IsExpanded());
        EXPECT_FALSE(shown.ExpandedTextLabel()->isVisible());
        EXPECT_EQ(toggle->text(), QStringLiteral("Show &help info"));
        clicks = true;
        QTest::mouseClick(shown.ButtonBox()->button(QDialogButtonBox::Close), Qt::LeftButton);
    });
    EXPECT_EQ(dialog.Execute(), QDialogButtonBox::Close);
    EXPECT_TRUE(clicks);
}

TEST_F(TaskDialogTest, HelpLinkClickCallsBackAndLeavesTheDialogOpen)
{
    // Declared before the dialog because the link's callback keeps a reference to it.
    int calls = 0;
    TTaskDialog dialog;
    dialog.SetContent(QStringLiteral("A simple timer."));
    dialog.SetButtons(QDialogButtonBox::Close, QDialogButtonBox::Close);
    dialog.SetHelpLink(QStringLiteral("Visit program page"), [&calls] { ++calls; });
    WhenTaskDialogShown([&calls](TTaskDialog &shown) {
        QLabel *link = shown.HelpLinkLabel();
        ASSERT_TRUE(link->isVisible());
        EXPECT_TRUE(link->text().contains(QStringLiteral("Visit program page")));
        // Only the text of the link reacts, not the whole label, so the click goes to the middle
        // of the first word, whose width is measured in the label's own font.
        const int textWidth = link->fontMetrics().horizontalAdvance(QStringLiteral("Visit"));
        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(textWidth / 2, link->height() / 2));
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(shown.isVisible());
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    EXPECT_EQ(dialog.Execute(), QDialogButtonBox::Close);
    // Still one after closing, so Escape did not call the link again.
    EXPECT_EQ(calls, 1);
}

TEST_F(TaskDialogTest, UnusedPartsStayHidden)
{
    TTaskDialog dialog;
    dialog.SetContent(QStringLiteral("Only text"));
    dialog.SetButtons(QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    WhenTaskDialogShown([](TTaskDialog &shown) {
        // The optional parts exist even when unused and are merely hidden, so the accessors can be
        // used here without a null check.
        EXPECT_FALSE(shown.VerificationBox()->isVisible());
        EXPECT_FALSE(shown.ExpandToggle()->isVisible());
        EXPECT_FALSE(shown.HelpLinkLabel()->isVisible());
        EXPECT_FALSE(shown.ExpandedTextLabel()->isVisible());
        QTest::keyClick(&shown, Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Execute(), QDialogButtonBox::Ok);
}

// Writes pictures of a question and an about box to <build>/ui-previews.
TEST_F(TaskDialogTest, RendersPreview)
{
    // Needed first, since save creates no folders; mkpath also succeeds when the folder is already
    // there.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(VV_BINARY_DIR "/ui-previews")));
    TTaskDialog question;
    question.SetCaption(QStringLiteral("Confirmation"));
    question.SetIcon(tdiConfirmation);
    question.SetContent(QStringLiteral(
        "<b>Resume file detected.</b> Start stopwatch from previously saved value?"));
    question.SetButtons(QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::Yes);
    question.SetVerificationText(QStringLiteral("Do &not ask again in the future"));
    // show returns at once, unlike Execute, so nobody has to answer the dialog before grab draws
    // it into a picture.
    question.show();
    EXPECT_TRUE(question.grab().save(QStringLiteral(VV_BINARY_DIR "/ui-previews/question.png")));

    TTaskDialog about;
    about.SetCaption(QStringLiteral("About Mirrowen Stopwatch"));
    about.SetCustomIcon(QIcon(QStringLiteral(":/icons/vazivazor.svg")));
    about.SetMainInstruction(QStringLiteral("Mirrowen VaziVazor 1.0.0 "));
    about.SetMainInstructionColor(QColor(0, 51, 153));
    about.SetContent(QStringLiteral("A simple timer for Linux desktops.\n\n \nAuthor notice"));
    about.SetExpandedText(
        QStringLiteral(
            "Please see file <b>readme.txt</b> included with the program for instructions."),
        QStringLiteral("Show &help info"), QStringLiteral("Hide &help info"));
    // Opened so that the picture includes the footer text.
    about.SetExpanded(true);
    // The empty callback is there to make the link appear; nothing clicks it.
    about.SetHelpLink(QStringLiteral("Visit program page"), [] {});
    about.SetButtons(QDialogButtonBox::Close, QDialogButtonBox::Close);
    about.show();
    EXPECT_TRUE(about.grab().save(QStringLiteral(VV_BINARY_DIR "/ui-previews/about.png")));
}

} // namespace
