#include "ui/ReadoutFontDialog.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>

TReadoutFontDialog::TReadoutFontDialog(const QFont &preset, QWidget *parent)
    : QFontDialog(DrawnFont(preset), parent), FShownFamily(QFontInfo(preset).family())
{
    setObjectName(QStringLiteral("FontDialog"));
    setOption(QFontDialog::DontUseNativeDialog);
    for (QCheckBox *effect : findChildren<QCheckBox *>()) {
        if (auto *group = qobject_cast<QGroupBox *>(effect->parentWidget()))
            group->hide();
        effect->hide();
    }
    // The sample box asks for no height of its own and shared its row with
    // the effects: alone in it, it gets room for a line of large text.
    for (QLineEdit *edit : findChildren<QLineEdit *>()) {
        if (!edit->isReadOnly() && qobject_cast<QGroupBox *>(edit->parentWidget())) {
            edit->setObjectName(QStringLiteral("FontSample"));
            edit->setMinimumHeight(fontMetrics().height() * 4);
            // The sample keeps its cursor after the last letter, so a sample
            // wider than the box scrolled its first letters out of sight:
            // it is shown from its start.
            const auto fromStart = [edit] { edit->setCursorPosition(0); };
            fromStart();
            connect(this, &QFontDialog::currentFontChanged, edit, fromStart);
        }
    }
}

QFont TReadoutFontDialog::DrawnFont(const QFont &preset)
{
    QFont drawn = preset;
    drawn.setFamilies({QFontInfo(preset).family()});
    return drawn;
}
