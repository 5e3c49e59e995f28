#pragma once

#include "core/Routine.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TRoutineLibrary;

// The dialog in which the user adds, changes, reorders and deletes
// routines and their steps. OK checks every routine (a name, steps with a
// name and a length the set-value dialog would take) and writes the
// routines file; a routine that does not pass is named and the dialog
// stays open.
//
// Object names: lstRoutines, btAddRoutine, btDeleteRoutine, edRoutineName,
// spinRounds, tblSteps (columns: name, length, direction "up"/"down"),
// btAddStep, btDeleteStep, btStepUp, btStepDown, chkLastStep, btOK.
class TRoutineEditor : public QDialog
{
    Q_OBJECT

public:
    TRoutineEditor(TRoutineLibrary &library, QWidget *parent = nullptr);

    // The routines as the dialog's fields give them; false, with the reason,
    // when one of them cannot be used.
    bool Collect(std::vector<TRoutine> &routines, QString &error);

    void accept() override;

private:
    // A routine as typed: lengths as text until OK.
    struct TDraft
    {
        QString Name;
        int Rounds = 1;
        QList<QStringList> Steps; // name, length, direction
        bool HasLast = false;
    };

    void BuildControls();
    void ShowDraft(int index);
    void StoreDraft();
    void AddRoutine();
    void DeleteRoutine();
    void AddStep();
    void DeleteStep();
    void MoveStep(int by);
    void UpdateButtons();

    TRoutineLibrary &FLibrary;
    QList<TDraft> FDrafts;
    int FShown = -1;
    bool FShowing = false;

    QListWidget *lstRoutines = nullptr;
    QPushButton *btAddRoutine = nullptr;
    QPushButton *btDeleteRoutine = nullptr;
    QLineEdit *edRoutineName = nullptr;
    QSpinBox *spinRounds = nullptr;
    QTableWidget *tblSteps = nullptr;
    QPushButton *btAddStep = nullptr;
    QPushButton *btDeleteStep = nullptr;
    QPushButton *btStepUp = nullptr;
    QPushButton *btStepDown = nullptr;
    QCheckBox *chkLastStep = nullptr;
};
