// No accelerator letter twice in one menu or one dialog, in English and in
// every shipped language: the menus and dialogs as the window builds them,
// with Qt's own button texts, so that a new entry anywhere is checked too.

#include "MainFormFixture.h"
#include "config/TranslationLoader.h"
#include "ui/AlarmSettingsDialog.h"
#include "ui/EventCommandsDialog.h"
#include "ui/TimerSetForm.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>

namespace {

const QString BuiltTranslations = QStringLiteral(VV_BINARY_DIR "/src/app/translations");

// The accelerator letter of a caption ("Sto&p" -> "P"); empty without one.
QString AcceleratorOf(const QString &text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&'))
            continue;
        if (text[at + 1] == QLatin1Char('&')) {
            ++at;
            continue;
        }
        return text.mid(at + 1, 1).toUpper();
    }
    return {};
}

void ExpectEachAcceleratorOnce(const QStringList &captions, const std::string &where)
{
    QMap<QString, QStringList> byLetter;
    for (const QString &caption : captions) {
        const QString letter = AcceleratorOf(caption);
        if (!letter.isEmpty())
            byLetter[letter] << caption;
    }
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it) {
        EXPECT_EQ(it.value().size(), 1)
            << where << ": \"" << it.key().toStdString() << "\" in \""
            << it.value().join(QStringLiteral("\", \"")).toStdString() << "\"";
    }
}

void ExpectMenusUnique(QWidget &window, const std::string &language)
{
    const auto menus = window.findChildren<QMenu *>();
    ASSERT_GE(menus.size(), 5) << "timer, mode, tray, options and their submenus";
    for (QMenu *menu : menus) {
        QStringList captions;
        for (QAction *action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator())
                captions << action->text();
        }
        const QString name = menu->objectName().isEmpty() ? menu->title() : menu->objectName();
        ExpectEachAcceleratorOnce(captions, language + ", menu " + name.toStdString());
    }
}

// The captions with an accelerator that a dialog shows: buttons, labels and
// group titles.
void ExpectDialogUnique(QWidget &dialog, const std::string &where)
{
    QStringList captions;
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->isVisibleTo(&dialog))
            captions << button->text();
    }
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->isVisibleTo(&dialog) && label->textFormat() != Qt::RichText &&
            label->buddy() != nullptr)
            captions << label->text();
    }
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>()) {
        if (group->isVisibleTo(&dialog))
            captions << group->title();
    }
    ExpectEachAcceleratorOnce(captions, where);
}

class MnemonicTest : public MainFormTest
{
public:
    // The menus and every dialog of the window in the language loaded now.
    void CheckWindow(const std::string &language)
    {
        Options.SetTimerMode(tmCountDown);
        Recreate();
        ExpectMenusUnique(*Form, language);

        QStringList dialogs;
        WhenModalShown<TTimerSetForm>([&](TTimerSetForm &dialog) {
            dialogs << "set-value dialog";
            ExpectDialogUnique(dialog, language + ", set-value dialog");
        });
        Press(Qt::Key_F8);
        WhenModalShown<TAlarmSettingsDialog>([&](TAlarmSettingsDialog &dialog) {
            dialogs << "alarm settings";
            ExpectDialogUnique(dialog, language + ", alarm settings");
        });
        Action("aOptAlarmSettings")->trigger();
        WhenModalShown<TEventCommandsDialog>([&](TEventCommandsDialog &dialog) {
            dialogs << "event commands";
            ExpectDialogUnique(dialog, language + ", event commands");
        });
        Action("aOptEventCommands")->trigger();
        // The stop question: its check box beside Qt's own Yes and No.
        QDialogButtonBox yesNo(QDialogButtonBox::Yes | QDialogButtonBox::No);
        ExpectEachAcceleratorOnce(
            {QCoreApplication::translate("TWatchMainForm", "&Do not ask again in the future"),
             yesNo.button(QDialogButtonBox::Yes)->text(),
             yesNo.button(QDialogButtonBox::No)->text()},
            language + ", stop question");
        EXPECT_EQ(dialogs.size(), 3)
            << language << ": " << dialogs.join(QStringLiteral(", ")).toStdString();
        Form.reset(); // before its translation goes
    }
};

} // namespace

TEST_F(MnemonicTest, NoAcceleratorTwiceInOneMenuOrDialogInAnyLanguage)
{
    CheckWindow("en");
    const QStringList files =
        QDir(BuiltTranslations)
            .entryList({QStringLiteral("vazivazor_*.qm")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 4) << "German, French, Spanish, Brazilian Portuguese";
    for (const QString &file : files) {
        const QString language = file.mid(10).chopped(3); // vazivazor_xx.qm
        const TTranslationLoader translations(QLocale(language), {BuiltTranslations});
        ASSERT_FALSE(translations.LoadedFile().isEmpty()) << file.toStdString();
        CheckWindow(language.toStdString());
    }
}
