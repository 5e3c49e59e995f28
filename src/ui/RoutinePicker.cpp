/*
 * Builds a group box with a combo box of routine names beside a run button, and turns a click into
 * the Chosen signal carrying the selected name. The names are taken once, at construction.
 */
#include "ui/RoutinePicker.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

TRoutinePicker::TRoutinePicker(const QStringList &names, QWidget *parent)
    : QGroupBox(tr(" ...or run a routine "), parent)
{
    setObjectName(QStringLiteral("grpRoutines"));
    cmRoutines = new QComboBox(this);
    cmRoutines->setObjectName(QStringLiteral("cmRoutines"));
    cmRoutines->addItems(names);
    cmRoutines->setAccessibleName(tr("Routines"));
    btRunRoutine = new QPushButton(tr("&Run Routine"), this);
    btRunRoutine->setObjectName(QStringLiteral("btRunRoutine"));
    // Otherwise Enter pressed elsewhere in a dialog could press this button.
    btRunRoutine->setAutoDefault(false);
    btRunRoutine->setEnabled(!names.isEmpty());
    auto *row = new QHBoxLayout(this);
    row->addWidget(cmRoutines, 1);
    row->addWidget(btRunRoutine);
    connect(btRunRoutine, &QPushButton::clicked, this, [this] {
        if (!Selected().isEmpty())
            emit Chosen(Selected());
    });
}

QString TRoutinePicker::Selected() const
{
    return cmRoutines->currentText();
}
