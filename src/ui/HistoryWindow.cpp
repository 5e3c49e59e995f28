/*
 * Turns the range box, the two dates and the name text into one TJournalFilter, with which Reload
 * reads the journal again and refills the table, the totals and the chart. Edits, deletions and
 * imports go to the database first and lead to a Reload, so the sums are read back and not worked
 * out here. Errors from the window's own controls end in the error box, while the public export
 * and import methods pass them to their caller. The layout must be built before the actions, the
 * status and the first range are set, as these use its widgets.
 */
#include "ui/HistoryWindow.h"

#include "core/Exceptions.h"
#include "core/StopWatchTypes.h"
#include "journal/ExportFile.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalEdit.h"
#include "journal/JournalExport.h"
#include "journal/JournalImport.h"
#include "journal/JournalReader.h"
#include "ui/DayBarChart.h"
#include "ui/ErrorBox.h"
#include "ui/JournalEntryModel.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimeZone>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Each window takes the next number for its database connection, "history-1", then "history-2", so
// that two windows open together do not share a name. Widgets are made on the GUI thread, so a
// plain int is enough.
int NextConnection = 0;
// 268435456 bytes. ImportJson takes a whole file into memory, so it refuses a larger one before
// reading; a file of exactly this size still passes.
constexpr qint64 MaxImportBytes = 256 * 1024 * 1024;

// The value is held to 0..4294967295 before the cast to 32 bits unsigned: -5 becomes 0, where the
// bare cast would make it 4294967291.
QString Duration(qint64 seconds)
{
    return SecondsToText(quint32(qBound<qint64>(0, seconds, 0xFFFFFFFF)));
}

// offset is in seconds east of UTC: with 3600, the moment 0 ms reads 01:00. An entry shown with
// its own offset keeps its times whatever zone the computer is in now.
QDateTime LocalTime(qint64 ms, int offset)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
}

// The key column takes the spare width. Stretching the last section is switched off because it
// would widen the entry count as well. Reload adds its rows in this order of columns.
QTreeWidget *NewTotalsList(const QString &name, const QString &keyTitle, QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setRootIsDecorated(false);
    list->setHeaderLabels({keyTitle, THistoryWindow::tr("Counted"), THistoryWindow::tr("Entries")});
    list->header()->setStretchLastSection(false);
    list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    return list;
}

} // namespace

// An empty now is replaced by the system clock before anything asks for the time. FJournal is made
// even when no journal is kept, so IsUsable can ask it without a null test.
THistoryWindow::THistoryWindow(const QString &journalFile, TNow now, QWidget *parent)
    : QWidget(parent, Qt::Window), FJournalFile(journalFile),
      FNow(now ? std::move(now) : [] { return QDateTime::currentDateTime(); }),
      FJournal(
          std::make_unique<TJournalDatabase>(QStringLiteral("history-%1").arg(++NextConnection)))
{
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("History"));
    BuildLayout();
    BuildActions();
    // Opened without the check over the whole file that the program makes
    // when it opens the journal to write to it: here a damaged page shows as
    // a failed query.
    if (FJournalFile.isEmpty()) {
        SetStatus(tr("No journal is kept: the program writes no files (-nwc or read-only "
                     "media)."));
    } else if (FJournal->Open(FJournalFile, TJournalDatabase::ReadWrite,
                              TJournalDatabase::SchemaOnly) != TJournalOpenResult::Opened) {
        SetStatus(
            tr("The journal \"%1\" cannot be opened: %2").arg(FJournalFile, FJournal->ErrorText()));
    }
    // Runs the first Reload. Without an open journal that only empties the table, so the reason
    // set above stays in the status line.
    SetRange(rgToday);
}

// Defined here because the header only declares TJournalDatabase, and the unique_ptr needs the
// complete type to delete it.
THistoryWindow::~THistoryWindow() = default;

bool THistoryWindow::IsUsable() const
{
    return FJournal->IsOpen();
}

void THistoryWindow::BuildLayout()
{
    auto *top = new QHBoxLayout;
    cmRange = new QComboBox(this);
    cmRange->setObjectName(QStringLiteral("cmRange"));
    // The texts stand in the order of TRange, as the box's index is cast to TRange and back: index
    // 2 is both "This Month" and rgThisMonth. A new range must take the same place in both.
    cmRange->addItems({tr("Today"), tr("This Week"), tr("This Month"), tr("All"), tr("From - To")});
    auto *rangeLabel = new QLabel(tr("&Range:"), this);
    rangeLabel->setBuddy(cmRange);
    edFrom = new QDateEdit(this);
    edFrom->setObjectName(QStringLiteral("edFrom"));
    edFrom->setCalendarPopup(true);
    edFrom->setAccessibleName(tr("From"));
    edTo = new QDateEdit(this);
    edTo->setObjectName(QStringLiteral("edTo"));
    edTo->setCalendarPopup(true);
    edTo->setAccessibleName(tr("To"));
    edName = new QLineEdit(this);
    edName->setObjectName(QStringLiteral("edName"));
    edName->setClearButtonEnabled(true);
    edName->setPlaceholderText(tr("Any name"));
    auto *nameLabel = new QLabel(tr("&Name:"), this);
    nameLabel->setBuddy(edName);
    top->addWidget(rangeLabel);
    top->addWidget(cmRange);
    top->addWidget(edFrom);
    top->addWidget(edTo);
    top->addSpacing(12);
    top->addWidget(nameLabel);
    top->addWidget(edName, 1);

    FModel = new TJournalEntryModel(this);
    // The model calls this before it changes its own copy of the entry: true lets it store the
    // text, false makes it keep the old one. It accepts edits of the name and the note only, so
    // whatever is not the name is the note. Errors are caught here so that none passes through
    // Qt's view code.
    FModel->SetEditor([this](const TJournalEntry &entry, TJournalEntryModel::TColumn column,
                             const QString &text) {
        try {
            TJournalEdit edit(FJournal->Database());
            if (column == TJournalEntryModel::colName)
                edit.Rename(entry.Id, text);
            else
                edit.SetNote(entry.Id, text);
            return true;
        } catch (const Exception &error) {
            TErrorBox::Show(this, windowTitle(), error.Message());
            return false;
        }
    });
    tvEntries = new QTableView(this);
    tvEntries->setObjectName(QStringLiteral("tvEntries"));
    tvEntries->setAccessibleName(tr("Entries"));
    // Must come before the column settings and the connection to the selection model below: the
    // single columns exist only once a model is set, and setModel gives the view a new selection
    // model.
    tvEntries->setModel(FModel);
    tvEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvEntries->setEditTriggers(QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::DoubleClicked);
    tvEntries->verticalHeader()->hide();
    tvEntries->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Every column as wide as its texts (measured on the first rows only, so
    // that a long range costs no more), the name as the user drags it and the
    // note taking the rest.
    QHeaderView *columns = tvEntries->horizontalHeader();
    columns->setResizeContentsPrecision(100);
    columns->setSectionResizeMode(QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(TJournalEntryModel::colName, QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    tvEntries->setColumnWidth(TJournalEntryModel::colName, 160);

    twIntervals = new QTreeWidget(this);
    twIntervals->setObjectName(QStringLiteral("twIntervals"));
    twIntervals->setAccessibleName(tr("Intervals of the entry"));
    twIntervals->setRootIsDecorated(false);
    twIntervals->setHeaderLabels({tr("Kind"), tr("From"), tr("To"), tr("Length"), tr("Counted")});
    btCountAway = new QPushButton(tr("Count &Away Time"), this);
    btCountAway->setObjectName(QStringLiteral("btCountAway"));
    btCountAway->setEnabled(false);
    auto *intervalBox = new QWidget(this);
    auto *intervalLayout = new QVBoxLayout(intervalBox);
    intervalLayout->setContentsMargins(0, 0, 0, 0);
    intervalLayout->addWidget(twIntervals);
    intervalLayout->addWidget(btCountAway, 0, Qt::AlignLeft);

    twNames = NewTotalsList(QStringLiteral("twNames"), tr("Name"), this);
    twNames->setAccessibleName(tr("Totals per name"));
    twDays = NewTotalsList(QStringLiteral("twDays"), tr("Day"), this);
    twDays->setAccessibleName(tr("Totals per day"));
    FChart = new TDayBarChart(this);
    FChart->setObjectName(QStringLiteral("chDays"));
    FChart->setAccessibleName(tr("Time counted per day"));

    auto *lower = new QSplitter(Qt::Horizontal, this);
    lower->addWidget(intervalBox);
    lower->addWidget(twNames);
    lower->addWidget(twDays);
    lower->addWidget(FChart);
    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(tvEntries);
    split->addWidget(lower);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);

    auto *buttons = new QHBoxLayout;
    // Buttons stand in the order of the calls; the stretch added after Undo pushes the later ones
    // to the right edge.
    auto addButton = [&](const char *name, const QString &caption) {
        auto *button = new QPushButton(caption, this);
        button->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(button);
        return button;
    };
    QPushButton *btDelete = addButton("btDelete", tr("&Delete"));
    btUndo = addButton("btUndo", tr("&Undo Delete"));
    btUndo->setEnabled(false);
    buttons->addStretch(1);
    QPushButton *btCsv = addButton("btExportCsv", tr("Export &CSV..."));
    QPushButton *btJson = addButton("btExportJson", tr("Export &JSON..."));
    QPushButton *btImport = addButton("btImport", tr("&Import..."));
    QPushButton *btClose = addButton("btClose", tr("C&lose"));
    lbStatus = new QLabel(this);
    lbStatus->setObjectName(QStringLiteral("lbStatus"));
    lbStatus->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(split, 1);
    layout->addWidget(lbStatus);
    layout->addLayout(buttons);
    resize(820, 560);

    // activated is sent for the user's choice only, not for setCurrentIndex, so SetRange can set
    // the box without being called again.
    connect(cmRange, &QComboBox::activated, this, [this](int index) { SetRange(TRange(index)); });
    // In the other ranges the dates are no part of the filter, so a change of them needs no new
    // reading.
    connect(edFrom, &QDateEdit::dateChanged, this, [this] {
        if (cmRange->currentIndex() == rgFromTo)
            Reload();
    });
    connect(edTo, &QDateEdit::dateChanged, this, [this] {
        if (cmRange->currentIndex() == rgFromTo)
            Reload();
    });
    connect(edName, &QLineEdit::textChanged, this, &THistoryWindow::Reload);
    // A new name changes the sums; they follow once the edit is done.
    connect(FModel, &QAbstractItemModel::dataChanged, this, &THistoryWindow::Reload,
            Qt::QueuedConnection);
    connect(tvEntries->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &THistoryWindow::ShowCurrentIntervals);
    // ShowCurrentIntervals leaves its facts on the row: column 0 says whether the interval may be
    // switched, column 4 whether it is counted now. The caption names what a click would do, the
    // opposite of the present state. With no row the button goes off and keeps its last caption.
    connect(twIntervals, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        btCountAway->setEnabled(item && item->data(0, Qt::UserRole + 1).toBool());
        if (item)
            btCountAway->setText(item->data(4, Qt::UserRole).toBool() ? tr("Leave &Away Time Out")
                                                                      : tr("Count &Away Time"));
    });
    connect(btCountAway, &QPushButton::clicked, this, &THistoryWindow::ToggleAwayInterval);
    connect(btDelete, &QPushButton::clicked, this, &THistoryWindow::DeleteSelected);
    connect(btUndo, &QPushButton::clicked, this, &THistoryWindow::UndoDelete);
    connect(btCsv, &QPushButton::clicked, this, [this] { AskExport(false); });
    connect(btJson, &QPushButton::clicked, this, [this] { AskExport(true); });
    connect(btImport, &QPushButton::clicked, this, &THistoryWindow::AskImport);
    connect(btClose, &QPushButton::clicked, this, &QWidget::close);
}

void THistoryWindow::BuildActions()
{
    // The action stands in no menu; addAction ties it to the window, and without that its shortcut
    // would not fire. A focused text field still takes Ctrl+Z for its own undo first.
    auto addShortcut = [this](const QKeySequence &keys, auto handler) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    // Delete in the table only, so the name field keeps its own Delete key.
    auto *remove = new QAction(tvEntries);
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
    connect(remove, &QAction::triggered, this, &THistoryWindow::DeleteSelected);
    tvEntries->addAction(remove);
    addShortcut(QKeySequence::Undo, [this] { UndoDelete(); });
    addShortcut(QKeySequence(Qt::Key_F5), [this] { Reload(); });
    addShortcut(QKeySequence(Qt::Key_Escape), [this] { close(); });
}

// Returns normally after showing the error, so the caller goes on as if nothing had happened:
// whatever must not run after a failure belongs inside work. Only Exception and the classes
// derived from it are caught.
void THistoryWindow::Guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const Exception &error) {
        TErrorBox::Show(this, windowTitle(), error.Message());
    }
}

void THistoryWindow::SetStatus(const QString &text)
{
    lbStatus->setText(text);
}

QString THistoryWindow::StatusText() const
{
    return lbStatus->text();
}

// The box must hold the new range before Reload runs, because CurrentFilter reads the range from
// the box and from nowhere else.
void THistoryWindow::SetRange(TRange range)
{
    cmRange->setCurrentIndex(range);
    const bool custom = range == rgFromTo;
    edFrom->setEnabled(custom);
    edTo->setEnabled(custom);
    // 1 January 2000 is the date a QDateEdit starts with, so here it stands for "not chosen yet".
    // The first use then gets seven days with today included: on the 10th, from the 4th to the
    // 10th. Dates chosen earlier are kept.
    if (custom && edFrom->date() == QDate(2000, 1, 1)) {
        const QDate today = FNow().date();
        // The box already stands at rgFromTo, so without the blockers each setDate would reload,
        // the first time with only one of the two new dates. The Reload at the end does it once.
        const QSignalBlocker blockFrom(edFrom), blockTo(edTo);
        edFrom->setDate(today.addDays(-6));
        edTo->setDate(today);
    }
    Reload();
}

// The bounds are milliseconds since 1970 in UTC. To is the start of the day after the last one, so
// it lies just outside the range.
TJournalFilter THistoryWindow::CurrentFilter() const
{
    TJournalFilter filter;
    filter.Name = edName->text().trimmed();
    // The clock is read once, so that the date and the time zone belong to the same moment even
    // around midnight.
    const QDateTime now = FNow();
    const QDate today = now.date();
    QDate first, afterLast;
    switch (TRange(cmRange->currentIndex())) {
    case rgToday:
        first = today;
        afterLast = today.addDays(1);
        break;
    case rgThisWeek: {
        // The days passed since the week began, with Monday as 1 and Sunday as 7; adding 7 keeps
        // the remainder from being negative. On a Wednesday, weeks from Monday give (3 - 1 + 7) %
        // 7 = 2, and weeks from Sunday give (3 - 7 + 7) % 7 = 3.
        const int back = (today.dayOfWeek() - int(QLocale().firstDayOfWeek()) + 7) % 7;
        first = today.addDays(-back);
        afterLast = first.addDays(7);
        break;
    }
    case rgThisMonth:
        first = QDate(today.year(), today.month(), 1);
        afterLast = first.addMonths(1);
        break;
    // From and To stay unset here, and only the name narrows the entries.
    case rgAll:
        return filter;
    case rgFromTo:
        // The two dates may stand in either order: from 9 May to 3 May is read as 3 May up to the
        // start of 10 May.
        first = qMin(edFrom->date(), edTo->date());
        afterLast = qMax(edFrom->date(), edTo->date()).addDays(1);
        break;
    }
    // Both bounds are looked up as the start of their own date, not reached by adding 24 hours, so
    // a day of 23 or 25 hours at a clock change is covered exactly.
    filter.From = first.startOfDay(now.timeZone()).toMSecsSinceEpoch();
    filter.To = afterLast.startOfDay(now.timeZone()).toMSecsSinceEpoch();
    return filter;
}

// One filter serves the whole reload, so the table, the sums and the chart speak of the same
// range. An error on the way ends the work inside Guarded, and the steps after it are not run.
void THistoryWindow::Reload()
{
    if (!IsUsable()) {
        FModel->SetEntries({});
        return;
    }
    Guarded([this] {
        const TJournalFilter filter = CurrentFilter();
        const TJournalReader reader(FJournal->Database());
        // The lists show the time counted only: the sums leave the
        // intervals alone, and the entries come a page at a time.
        const QList<TJournalTotal> names =
            reader.Totals(filter, TJournalGrouping::ByName, TJournalReader::tpCountedOnly);
        // The entry counts of the names add up to the number of rows the table can expect: 3 under
        // one name and 2 under another make 5. That is why the name totals are read before the
        // model gets its source.
        qsizetype count = 0;
        twNames->clear();
        for (const TJournalTotal &total : names) {
            count += total.Entries;
            new QTreeWidgetItem(twNames, {total.Key.isEmpty() ? tr("(no name)") : total.Key,
                                          Duration(total.Counted), QString::number(total.Entries)});
        }
        // The fetcher keeps a copy of the filter, so pages read later, while the user scrolls,
        // belong to this reload even if the fields or the day have changed since. Those calls come
        // from the view, outside the Guarded around this code, hence the one within. After an
        // error the page is empty, which the model takes for the end of the list.
        FModel->SetSource(
            [this, filter](qsizetype offset, qsizetype limit) {
                QList<TJournalEntry> page;
                Guarded([&] {
                    page = TJournalReader(FJournal->Database()).Entries(filter, limit, offset);
                });
                return page;
            },
            count);
        twDays->clear();
        QList<TDayBarChart::TDay> days;
        const QLocale locale;
        for (const TJournalTotal &total :
             reader.Totals(filter, TJournalGrouping::ByDay, TJournalReader::tpCountedOnly)) {
            // The key is parsed back into a date, since the list shows it in the user's format and
            // the chart needs a QDate.
            const QDate day = QDate::fromString(total.Key, Qt::ISODate);
            days.append({day, total.Counted});
            new QTreeWidgetItem(twDays, {locale.toString(day, QLocale::ShortFormat),
                                         Duration(total.Counted), QString::number(total.Entries)});
        }
        // Without bounds the chart runs from the first to the last day that has a total, which
        // relies on the totals coming in ascending order of days. With no days both dates are
        // invalid.
        QDate first = days.isEmpty() ? QDate() : days.first().Day;
        QDate last = days.isEmpty() ? QDate() : days.last().Day;
        if (filter.From && filter.To) {
            // The whole range, empty days too.
            first = LocalTime(*filter.From, FNow().offsetFromUtc()).date();
            // To is already the start of the following day, so one millisecond is taken off;
            // otherwise Today would draw tomorrow as well.
            last = LocalTime(*filter.To - 1, FNow().offsetFromUtc()).date();
        }
        FChart->SetDays(days, first, last);
        SetStatus(tr("Entries: %1").arg(FModel->Total()));
        // Resetting the model drops the current row without a currentRowChanged signal, so the
        // intervals of the former row would stay in the list if this were not called directly.
        ShowCurrentIntervals();
    });
}

// With no row selected the current row counts as the choice; the result is empty only when there
// is neither. Row numbers are used as places in the model's list, so the ids must be taken before
// a reload replaces it.
QList<qint64> THistoryWindow::SelectedIds() const
{
    QList<qint64> ids;
    for (const QModelIndex &index : tvEntries->selectionModel()->selectedRows())
        ids.append(FModel->Entries().at(index.row()).Id);
    if (ids.isEmpty() && tvEntries->currentIndex().isValid())
        ids.append(FModel->Entries().at(tvEntries->currentIndex().row()).Id);
    return ids;
}

// Clears first, so every early return leaves an empty list and the button off.
void THistoryWindow::ShowCurrentIntervals()
{
    twIntervals->clear();
    btCountAway->setEnabled(false);
    const QModelIndex current = tvEntries->currentIndex();
    if (!IsUsable() || !current.isValid() || current.row() >= FModel->Entries().size())
        return;
    // A reference into the model's own list: nothing in the loop may reload the model while it is
    // in use.
    const TJournalEntry &entry = FModel->Entries().at(current.row());
    const QLocale locale;
    Guarded([&] {
        for (const TJournalInterval &interval :
             TJournalReader(FJournal->Database()).Intervals(entry.Id)) {
            // The journal's words are compared as they are stored and only the shown text is
            // translated. A kind that is none of the three is shown as Asleep.
            QString kind = interval.Kind == u"counted"  ? tr("Counting")
                           : interval.Kind == u"paused" ? tr("Paused")
                           : interval.Kind == u"away"   ? tr("Away")
                                                        : tr("Asleep");
            const bool counted = interval.Choice == u"counted";
            // Both times use the offset of the entry's start. An interval without an end gets an
            // empty To, and the last column is filled for away intervals only, as the others offer
            // no choice.
            auto *item = new QTreeWidgetItem(
                twIntervals,
                {kind,
                 LocalTime(interval.From, entry.StartOffset).toString(QStringLiteral("HH:mm:ss")),
                 interval.To ? LocalTime(*interval.To, entry.StartOffset)
                                   .toString(QStringLiteral("HH:mm:ss"))
                             : QString(),
                 Duration(interval.Seconds()),
                 interval.IsAway() ? (counted ? tr("Yes") : tr("No")) : QString()});
            // Only an away interval that has ended may be switched. ToggleAwayInterval and the
            // handler of the current item read these values back by the same column and role, so
            // the three places must change together.
            item->setData(0, Qt::UserRole, interval.Id);
            item->setData(0, Qt::UserRole + 1, interval.IsAway() && interval.To.has_value());
            item->setData(4, Qt::UserRole, counted);
        }
    });
}

// The id, the present choice and the table row are copied first, because Reload clears the
// interval list and deletes the item they come from.
void THistoryWindow::ToggleAwayInterval()
{
    QTreeWidgetItem *item = twIntervals->currentItem();
    if (!item || !IsUsable())
        return;
    const qint64 intervalId = item->data(0, Qt::UserRole).toLongLong();
    const bool counted = item->data(4, Qt::UserRole).toBool();
    const int row = tvEntries->currentIndex().row();
    Guarded([&] {
        TJournalEdit(FJournal->Database()).SetAwayCounted(intervalId, !counted);
        Reload();
        // The reload left the table without a current row; setting the same row number again also
        // fills the interval list, through currentRowChanged.
        tvEntries->setCurrentIndex(FModel->index(row, 0));
    });
}

void THistoryWindow::DeleteSelected()
{
    const QList<qint64> ids = SelectedIds();
    if (ids.isEmpty() || !IsUsable())
        return;
    Guarded([&] {
        // Kept as an export, so Undo brings them back whole, with their ids.
        QList<TJournalEntryDetail> kept;
        for (const TJournalEntryDetail &detail :
             TJournalReader(FJournal->Database()).Details(CurrentFilter()))
            if (ids.contains(detail.Entry.Id))
                kept.append(detail);
        // Taken before the deletion, while the entries can still be read; if reading or exporting
        // them throws, Delete is never reached. It replaces the copy of the deletion before, so
        // Undo goes back one step only.
        FUndoJson = JournalExport::Json(kept);
        TJournalEdit(FJournal->Database()).Delete(ids);
        btUndo->setEnabled(true);
        Reload();
        // Set after Reload, which writes its own text into the status line.
        SetStatus(tr("Entries deleted: %1. Ctrl+Z brings them back.").arg(ids.size()));
    });
}

// Ctrl+Z arrives here even while the button is off, so an empty copy must be tested for. The copy
// is dropped only after the import went through: when that throws, Undo can be tried again.
void THistoryWindow::UndoDelete()
{
    if (FUndoJson.isEmpty() || !IsUsable())
        return;
    Guarded([&] {
        ImportJournalJson(FJournal->Database(), FUndoJson);
        FUndoJson.clear();
        btUndo->setEnabled(false);
        Reload();
    });
}

// Reads the entries afresh by the current filter instead of taking them from the model, which may
// hold only the first pages. The journal must be open; AskExport sees to that.
void THistoryWindow::ExportCsv(const QString &path)
{
    WriteFileReplacing(
        path, JournalExport::Csv(TJournalReader(FJournal->Database()).Entries(CurrentFilter())));
}

// Writes Details where the CSV takes plain entries. It is the same form as the copy kept for Undo,
// and the one ImportJson reads.
void THistoryWindow::ExportJson(const QString &path)
{
    WriteFileReplacing(
        path, JournalExport::Json(TJournalReader(FJournal->Database()).Details(CurrentFilter())));
}

// A file that cannot be opened or is too large is refused before the journal is touched. The
// counts in the status come from the import and not from the table, as added entries may lie
// outside the chosen range.
void THistoryWindow::ImportJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EInOutError(tr("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    if (file.size() > MaxImportBytes)
        throw EInOutError(tr("\"%1\" is too large to be a journal export.").arg(path));
    const TJournalImportResult result = ImportJournalJson(FJournal->Database(), file.readAll());
    Reload();
    SetStatus(tr("Imported %1 entries; %2 were in the journal already.")
                  .arg(result.Added)
                  .arg(result.Skipped));
}

void THistoryWindow::AskExport(bool json)
{
    if (!IsUsable())
        return;
    const QString path = QFileDialog::getSaveFileName(
        this, json ? tr("Export as JSON") : tr("Export as CSV"),
        json ? QStringLiteral("vazivazor-journal.json") : QStringLiteral("vazivazor-journal.csv"),
        json ? tr("JSON files (*.json)") : tr("CSV files (*.csv)"));
    if (path.isEmpty())
        return;
    // The status is set inside the guarded work, so it claims an export only when the writing did
    // not throw. A cancelled dialog has already returned above, with an empty path.
    Guarded([&] {
        json ? ExportJson(path) : ExportCsv(path);
        SetStatus(tr("Exported to \"%1\".").arg(path));
    });
}

// Sets no status of its own, since ImportJson reports its counts itself.
void THistoryWindow::AskImport()
{
    if (!IsUsable())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Import a Journal Export"),
                                                      QString(), tr("JSON files (*.json)"));
    if (!path.isEmpty())
        Guarded([&] { ImportJson(path); });
}
