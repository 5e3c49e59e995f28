// The alarm settings dialog for the keyboard and for screen readers: the
// sound-file row's label takes its accelerator to the field, and the field,
// its clear button and the browse button have names.

#include "ui/AlarmSettingsDialog.h"

#include "options/AlarmOptions.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QString AccessibleName(QObject *object)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face != nullptr ? face->text(QAccessible::Name) : QString();
}

} // namespace

TEST(AlarmSettingsDialogTest, TheSoundFileRowIsLabelledAndNamed)
{
    TAlarmOptions options;
    options.SetSoundFile(QStringLiteral("/tmp/bell.oga"));
    TAlarmSettingsDialog dialog(options);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("edSoundFile"));
    auto *label = dialog.findChild<QLabel *>(QStringLiteral("lbSoundFile"));
    ASSERT_NE(field, nullptr);
    ASSERT_NE(label, nullptr) << "the row has a label of its own";
    EXPECT_EQ(label->buddy(), field);
    EXPECT_EQ(AccessibleName(label), QStringLiteral("Sound file:")) << "no literal \"&\"";
    EXPECT_EQ(AccessibleName(field), QStringLiteral("Sound file"));

    // The clear button shows while the field holds a file, with a name.
    QToolButton *clear = nullptr;
    for (QToolButton *button : field->findChildren<QToolButton *>()) {
        if (button->isVisibleTo(field))
            clear = button;
    }
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(AccessibleName(clear), QStringLiteral("Clear the sound file"));
    EXPECT_FALSE(
        AccessibleName(dialog.findChild<QObject *>(QStringLiteral("btBrowseSoundFile"))).isEmpty());

    // Alt+F reaches the field from anywhere in the dialog.
    dialog.findChild<QWidget *>(QStringLiteral("cbRepeat"))->setFocus();
    QTest::keyClick(&dialog, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// The routine's end has a sound file of its own, beside the alarm's: Alt+E
// reaches it, and OK keeps each file in its own option.
TEST(AlarmSettingsDialogTest, TheRoutineEndSoundIsAFieldOfItsOwn)
{
    TAlarmOptions options;
    options.SetSoundFile(QStringLiteral("/tmp/bell.oga"));
    TAlarmSettingsDialog dialog(options);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));

    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("edRoutineEndSoundFile"));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->text().isEmpty()) << "the theme's sound by default";
    EXPECT_EQ(AccessibleName(field), QStringLiteral("Sound file for the end of a routine"));
    EXPECT_FALSE(
        AccessibleName(dialog.findChild<QObject *>(QStringLiteral("btBrowseRoutineEndSoundFile")))
            .isEmpty());

    dialog.findChild<QWidget *>(QStringLiteral("cbRepeat"))->setFocus();
    QTest::keyClick(&dialog, Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), field);
    QTest::keyClicks(field, QStringLiteral(" /tmp/gong.oga "));
    dialog.accept();
    EXPECT_EQ(options.GetRoutineEndSoundFile(), QStringLiteral("/tmp/gong.oga"));
    EXPECT_EQ(options.GetSoundFile(), QStringLiteral("/tmp/bell.oga"));
}
