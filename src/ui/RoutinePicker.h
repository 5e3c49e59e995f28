#pragma once

#include <QGroupBox>
#include <QStringList>

class QComboBox;
class QPushButton;

// The "Routines" part of the set-value dialog: a list of the routines by
// name and a button that runs the chosen one (Chosen). Object names:
// cmRoutines, btRunRoutine.
class TRoutinePicker : public QGroupBox
{
    Q_OBJECT

public:
    explicit TRoutinePicker(const QStringList &names, QWidget *parent = nullptr);

    QString Selected() const;
    QComboBox *List() const { return cmRoutines; }
    QPushButton *RunButton() const { return btRunRoutine; }

signals:
    // The user asked to run the routine of that name.
    void Chosen(const QString &name);

private:
    QComboBox *cmRoutines = nullptr;
    QPushButton *btRunRoutine = nullptr;
};
