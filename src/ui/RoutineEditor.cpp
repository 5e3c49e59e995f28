/*
 * Edits a library's routines as drafts of plain text and hands them back only when all of them can
 * be read. The constructor turns each routine into a draft; ShowDraft fills the controls from one,
 * and StoreDraft reads the controls back into it before another is shown. FShown is the index of
 * the draft in the controls, with -1 for none, and the rows of lstRoutines stand in the same order
 * as FDrafts, so one index serves both. On OK, Collect checks the drafts and builds the routines,
 * and accept saves them; Cancel leaves the library as it was.
 */
#include "ui/RoutineEditor.h"

#include "core/Exceptions.h"
#include "core/RoutineFile.h"
#include "ui/ErrorBox.h"
#include "ui/RoutineLibrary.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order of the cells in a draft's step, in StepRow and in the table's headings; a column moved
// here has to move in those too.
enum TColumn
{
    colName,
    colLength,
    colDirection,
};

// Not translated: Collect compares the cell with these same two words.
QString DirectionWord(TStopWatchMode mode)
{
    return mode == tmCountUp ? QStringLiteral("up") : QStringLiteral("down");
}

QStringList StepRow(const TRoutineStep &step)
{
    return {step.Name, RoutineFile::LengthText(step.Seconds), DirectionWord(step.Mode)};
}

// Tab and line breaks (below 32) count, and so does 127; Collect turns down names that hold one.
bool HasControlCharacter(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 32 || c.unicode() == 127; });
}

} // namespace

TRoutineEditor::TRoutineEditor(TRoutineLibrary &library, QWidget *parent)
    : QDialog(parent), FLibrary(library)
{
    setWindowTitle(tr("Routines"));
    for (const TRoutine &routine : FLibrary.Routines()) {
        TDraft draft;
        draft.Name = routine.Name;
        draft.Rounds = int(routine.Rounds);
        for (const TRoutineStep &step : routine.Steps)
            draft.Steps << StepRow(step);
        // The step after the rounds becomes the bottom row, marked by HasLast: two steps and a
        // last one give three rows. Collect takes them apart again.
        if (routine.LastStep) {
            draft.Steps << StepRow(*routine.LastStep);
            draft.HasLast = true;
        }
        FDrafts << draft;
    }
    BuildControls();
    for (const TDraft &draft : FDrafts)
        lstRoutines->addItem(draft.Name);
    // Selecting the row sends currentRowChanged, which fills the controls, so the drafts and the
    // connections must be there already.
    if (!FDrafts.isEmpty())
        lstRoutines->setCurrentRow(0);
    // With no routines no row is selected, and ShowDraft has not set the buttons.
    UpdateButtons();
}

void TRoutineEditor::BuildControls()
{
    lstRoutines = new QListWidget(this);
    lstRoutines->setObjectName(QStringLiteral("lstRoutines"));
    lstRoutines->setAccessibleName(tr("Routines"));
    btAddRoutine = new QPushButton(tr("&New"), this);
    btAddRoutine->setObjectName(QStringLiteral("btAddRoutine"));
    btDeleteRoutine = new QPushButton(tr("De&lete"), this);
    btDeleteRoutine->setObjectName(QStringLiteral("btDeleteRoutine"));

    edRoutineName = new QLineEdit(this);
    edRoutineName->setObjectName(QStringLiteral("edRoutineName"));
    spinRounds = new QSpinBox(this);
    spinRounds->setObjectName(QStringLiteral("spinRounds"));
    spinRounds->setRange(1, int(TRoutine::MaxRounds));
    tblSteps = new QTableWidget(0, 3, this);
    tblSteps->setObjectName(QStringLiteral("tblSteps"));
    tblSteps->setHorizontalHeaderLabels({tr("Step"), tr("Length"), tr("Direction")});
    tblSteps->horizontalHeader()->setSectionResizeMode(colName, QHeaderView::Stretch);
    tblSteps->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblSteps->setSelectionMode(QAbstractItemView::SingleSelection);
    //: The words "up" and "down" stay as they are: the routines file uses them.
    tblSteps->setToolTip(tr("Lengths as the set-value dialog takes them (25, 1:30, 1h 5m); "
                            "direction \"up\" or \"down\"."));
    btAddStep = new QPushButton(tr("&Add Step"), this);
    btAddStep->setObjectName(QStringLiteral("btAddStep"));
    btDeleteStep = new QPushButton(tr("&Remove Step"), this);
    btDeleteStep->setObjectName(QStringLiteral("btDeleteStep"));
    btStepUp = new QPushButton(tr("Move &Up"), this);
    btStepUp->setObjectName(QStringLiteral("btStepUp"));
    btStepDown = new QPushButton(tr("Move &Down"), this);
    btStepDown->setObjectName(QStringLiteral("btStepDown"));
    chkLastStep = new QCheckBox(tr("The last step comes once, af&ter the rounds"), this);
    chkLastStep->setObjectName(QStringLiteral("chkLastStep"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btOK"));
    // Where the library may not be saved, the routines can still be looked at, but the dialog can
    // only be cancelled.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(FLibrary.SavingAllowed());
    connect(buttons, &QDialogButtonBox::accepted, this, &TRoutineEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *left = new QVBoxLayout;
    left->addWidget(lstRoutines, 1);
    auto *routineButtons = new QHBoxLayout;
    routineButtons->addWidget(btAddRoutine);
    routineButtons->addWidget(btDeleteRoutine);
    left->addLayout(routineButtons);

    auto *form = new QFormLayout;
    form->addRow(tr("Na&me:"), edRoutineName);
    form->addRow(tr("R&ounds:"), spinRounds);
    auto *stepButtons = new QHBoxLayout;
    for (QPushButton *button : {btAddStep, btDeleteStep, btStepUp, btStepDown})
        stepButtons->addWidget(button);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(tblSteps, 1);
    right->addLayout(stepButtons);
    right->addWidget(chkLastStep);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 2);
    auto *root = new QVBoxLayout(this);
    root->addLayout(columns, 1);
    root->addWidget(buttons);
    resize(640, 360);

    // The controls still hold the routine being left, and FShown still points to it, so it is
    // stored before ShowDraft overwrites both.
    connect(lstRoutines, &QListWidget::currentRowChanged, this, [this](int row) {
        StoreDraft();
        ShowDraft(row);
    });
    // textEdited comes from the user's typing only; the setText in ShowDraft does not set it off.
    connect(edRoutineName, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (QListWidgetItem *item = lstRoutines->item(FShown))
            item->setText(text.trimmed());
    });
    connect(btAddRoutine, &QPushButton::clicked, this, &TRoutineEditor::AddRoutine);
    connect(btDeleteRoutine, &QPushButton::clicked, this, &TRoutineEditor::DeleteRoutine);
    connect(btAddStep, &QPushButton::clicked, this, &TRoutineEditor::AddStep);
    connect(btDeleteStep, &QPushButton::clicked, this, &TRoutineEditor::DeleteStep);
    connect(btStepUp, &QPushButton::clicked, this, [this] { MoveStep(-1); });
    connect(btStepDown, &QPushButton::clicked, this, [this] { MoveStep(1); });
    connect(tblSteps, &QTableWidget::itemSelectionChanged, this, &TRoutineEditor::UpdateButtons);
}

void TRoutineEditor::ShowDraft(int index)
{
    // While the controls are half filled, StoreDraft must not take them for the user's input.
    FShowing = true;
    FShown = index;
    // An index outside the drafts, such as -1 after the last routine is deleted, empties the
    // controls and disables them.
    const bool valid = index >= 0 && index < FDrafts.size();
    const TDraft draft = valid ? FDrafts[index] : TDraft{};
    edRoutineName->setText(draft.Name);
    spinRounds->setValue(draft.Rounds);
    tblSteps->setRowCount(0);
    for (const QStringList &step : draft.Steps) {
        const int row = tblSteps->rowCount();
        tblSteps->insertRow(row);
        for (int column = 0; column < 3; ++column)
            tblSteps->setItem(row, column, new QTableWidgetItem(step.value(column)));
    }
    chkLastStep->setChecked(draft.HasLast);
    // The remaining step buttons also depend on the selected row and are left to UpdateButtons.
    for (QWidget *widget : std::initializer_list<QWidget *>{edRoutineName, spinRounds, tblSteps,
                                                            btAddStep, chkLastStep})
        widget->setEnabled(valid);
    FShowing = false;
    UpdateButtons();
}

// Does nothing while FShown is -1; AddRoutine and DeleteRoutine rely on that to keep the row
// changes they cause from writing the controls into the wrong draft.
void TRoutineEditor::StoreDraft()
{
    if (FShowing || FShown < 0 || FShown >= FDrafts.size())
        return;
    TDraft &draft = FDrafts[FShown];
    draft.Name = edRoutineName->text().trimmed();
    draft.Rounds = spinRounds->value();
    draft.Steps.clear();
    for (int row = 0; row < tblSteps->rowCount(); ++row) {
        QStringList step;
        for (int column = 0; column < 3; ++column) {
            // A cell that has no item reads as empty text, so each stored step has three entries.
            const QTableWidgetItem *item = tblSteps->item(row, column);
            step << (item ? item->text().trimmed() : QString());
        }
        draft.Steps << step;
    }
    draft.HasLast = chkLastStep->isChecked();
}

void TRoutineEditor::AddRoutine()
{
    StoreDraft();
    TDraft draft;
    draft.Name = tr("New routine");
    //: The first step of a new routine.
    draft.Steps << QStringList{tr("Work"), QStringLiteral("25m"), QStringLiteral("down")};
    // Added before its list row, so that the draft exists when setCurrentRow makes ShowDraft ask
    // for it.
    FDrafts << draft;
    FShown = -1; // already stored
    lstRoutines->addItem(draft.Name);
    lstRoutines->setCurrentRow(int(FDrafts.size()) - 1);
    edRoutineName->setFocus();
    edRoutineName->selectAll();
}

void TRoutineEditor::DeleteRoutine()
{
    const int row = lstRoutines->currentRow();
    if (row < 0 || row >= FDrafts.size())
        return;
    FShown = -1; // the shown draft goes; nothing to store
    FDrafts.removeAt(row);
    delete lstRoutines->takeItem(row);
    // Taking the row out can make its neighbour current under its old number: with the first of
    // three routines deleted, row 1 is by then the third one's draft. Showing the list's final row
    // puts FShown and the controls right.
    ShowDraft(lstRoutines->currentRow());
}

void TRoutineEditor::AddStep()
{
    // Below the selected step, or at the end when none is selected: with row 1 current the new
    // step becomes row 2.
    const int row = tblSteps->currentRow() >= 0 ? tblSteps->currentRow() + 1 : tblSteps->rowCount();
    tblSteps->insertRow(row);
    //: A new step of a routine.
    const QStringList step{tr("Break"), QStringLiteral("5m"), QStringLiteral("down")};
    for (int column = 0; column < 3; ++column)
        tblSteps->setItem(row, column, new QTableWidgetItem(step[column]));
    tblSteps->setCurrentCell(row, colName);
    UpdateButtons();
}

void TRoutineEditor::DeleteStep()
{
    const int row = tblSteps->currentRow();
    if (row >= 0)
        tblSteps->removeRow(row);
    UpdateButtons();
}

void TRoutineEditor::MoveStep(int by)
{
    const int row = tblSteps->currentRow();
    const int target = row + by;
    if (row < 0 || target < 0 || target >= tblSteps->rowCount())
        return;
    // Both items are taken out before either is put back, because setItem deletes an item it finds
    // in the cell. Moving row 2 by -1 swaps it with row 1, cell by cell.
    for (int column = 0; column < 3; ++column) {
        QTableWidgetItem *moving = tblSteps->takeItem(row, column);
        QTableWidgetItem *other = tblSteps->takeItem(target, column);
        tblSteps->setItem(row, column, other);
        tblSteps->setItem(target, column, moving);
    }
    // The selection follows the moved step, so that the button can be pressed again to move it
    // further.
    tblSteps->setCurrentCell(target, tblSteps->currentColumn());
    UpdateButtons();
}

void TRoutineEditor::UpdateButtons()
{
    const bool routine = FShown >= 0 && FShown < FDrafts.size();
    const int row = tblSteps->currentRow();
    btDeleteRoutine->setEnabled(routine);
    btDeleteStep->setEnabled(routine && row >= 0);
    btStepUp->setEnabled(routine && row > 0);
    // Of three steps, row 2 cannot go down, as 2 + 1 is not below 3.
    btStepDown->setEnabled(routine && row >= 0 && row + 1 < tblSteps->rowCount());
}

// Stops at the first fault and describes it in error; routines then holds only those read before
// it, so the caller must use it only after true.
bool TRoutineEditor::Collect(std::vector<TRoutine> &routines, QString &error)
{
    // The draft on show may have edits that exist only in the controls.
    StoreDraft();
    routines.clear();
    for (const TDraft &draft : FDrafts) {
        TRoutine routine;
        routine.Name = draft.Name.trimmed();
        routine.Rounds = quint32(draft.Rounds);
        if (routine.Name.isEmpty() || HasControlCharacter(routine.Name)) {
            error = tr("Every routine needs a name.");
            return false;
        }
        // Upper and lower case do not tell names apart: "Tea" after "tea" is refused.
        for (const TRoutine &other : routines)
            if (other.Name.compare(routine.Name, Qt::CaseInsensitive) == 0) {
                error = tr("Two routines are named \"%1\".").arg(routine.Name);
                return false;
            }
        for (qsizetype i = 0; i < draft.Steps.size(); ++i) {
            const QStringList &row = draft.Steps[i];
            TRoutineStep step;
            step.Name = row.value(colName).trimmed();
            if (step.Name.isEmpty() || HasControlCharacter(step.Name)) {
                error = tr("Step %1 of \"%2\" needs a name.").arg(i + 1).arg(routine.Name);
                return false;
            }
            QString why;
            // The reason from ParseLength ends the message as its third argument.
            if (!RoutineFile::ParseLength(row.value(colLength), step.Seconds, why)) {
                error = tr("The length of the step \"%1\" of \"%2\" cannot be read. %3")
                            .arg(step.Name, routine.Name, why);
                return false;
            }
            // The file's words, as the file writes them.
            const QString direction = row.value(colDirection).trimmed().toLower();
            if (direction != u"up" && direction != u"down") {
                error = tr("The direction of the step \"%1\" of \"%2\" is \"up\" or \"down\".")
                            .arg(step.Name, routine.Name);
                return false;
            }
            step.Mode = direction == u"up" ? tmCountUp : tmCountDown;
            // With HasLast set, three rows give two steps of the rounds and one last step. A
            // single row stays in the rounds, since i > 0 fails for it; otherwise the routine
            // would have no steps to repeat.
            if (draft.HasLast && i + 1 == draft.Steps.size() && i > 0)
                routine.LastStep = step;
            else
                routine.Steps.push_back(step);
        }
        // Reached only by a draft without rows, since the first row always goes into Steps.
        if (routine.Steps.empty()) {
            error = tr("The routine \"%1\" has no steps.").arg(routine.Name);
            return false;
        }
        routines.push_back(routine);
    }
    return true;
}

// The dialog closes only after a save that did not raise; after a fault in the drafts or a failed
// save it stays open with the edits in place.
void TRoutineEditor::accept()
{
    std::vector<TRoutine> routines;
    QString error;
    if (!Collect(routines, error)) {
        TErrorBox::Show(this, windowTitle(), error);
        return;
    }
    try {
        FLibrary.Save(routines);
    } catch (const Exception &failure) {
        TErrorBox::Show(this, windowTitle(), failure.Message());
        return;
    }
    QDialog::accept();
}
