#pragma once

#include "journal/JournalFilter.h"

#include <QDateTime>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTreeWidget;
class TDayBarChart;
class TJournalDatabase;
class TJournalEntryModel;

// The journal's history: the entries of a range (today, this week, this
// month, all, or from a day to a day) whose name holds the filter text,
// newest first; the time counted per name and per day in the range, and a
// bar chart of the days. The name and note are edited in place (F2);
// Delete removes the chosen entries at once and Undo (Ctrl+Z) brings them
// back; an away interval of the current entry is counted or left out
// again; the range exports as CSV or JSON, and a JSON export (from another
// computer) is imported without duplicates.
//
// The window opens the journal itself and closes it when it goes. now is
// the clock the ranges are measured from (tests give a fixed one).
class THistoryWindow : public QWidget
{
    Q_OBJECT

public:
    enum TRange
    {
        rgToday,
        rgThisWeek,
        rgThisMonth,
        rgAll,
        rgFromTo,
    };
    using TNow = std::function<QDateTime()>;

    THistoryWindow(const QString &journalFile, TNow now = {}, QWidget *parent = nullptr);
    ~THistoryWindow() override;

    // The journal could not be opened: the window says why and shows nothing.
    bool IsUsable() const;
    void Reload();
    void SetRange(TRange range);
    TJournalFilter CurrentFilter() const;

    // Raise EGFException / EInOutError; the buttons show them in the error box.
    void ExportCsv(const QString &path);
    void ExportJson(const QString &path);
    void ImportJson(const QString &path);

    // What the window shows, for its tests.
    TJournalEntryModel &Entries() const { return *FModel; }
    QTreeWidget &NameTotals() const { return *twNames; }
    QTreeWidget &DayTotals() const { return *twDays; }
    QTreeWidget &Intervals() const { return *twIntervals; }
    TDayBarChart &Chart() const { return *FChart; }
    QTableView &Table() const { return *tvEntries; }
    QString StatusText() const;

private:
    void BuildLayout();
    void BuildActions();
    void ShowCurrentIntervals();
    void DeleteSelected();
    void UndoDelete();
    void ToggleAwayInterval();
    void AskExport(bool json);
    void AskImport();
    void Guarded(const std::function<void()> &work);
    void SetStatus(const QString &text);
    QList<qint64> SelectedIds() const;

    QString FJournalFile;
    TNow FNow;
    std::unique_ptr<TJournalDatabase> FJournal;
    QByteArray FUndoJson; // the last deleted entries, as an export
    TJournalEntryModel *FModel = nullptr;

    QComboBox *cmRange = nullptr;
    QDateEdit *edFrom = nullptr;
    QDateEdit *edTo = nullptr;
    QLineEdit *edName = nullptr;
    QTableView *tvEntries = nullptr;
    QTreeWidget *twIntervals = nullptr;
    QTreeWidget *twNames = nullptr;
    QTreeWidget *twDays = nullptr;
    TDayBarChart *FChart = nullptr;
    QLabel *lbStatus = nullptr;
    QPushButton *btCountAway = nullptr;
    QPushButton *btUndo = nullptr;
};
