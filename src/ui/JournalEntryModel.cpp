/*
 * Serves journal entries to a table view, either from a complete list or page by page through a
 * fetcher. FEntries holds the rows loaded so far and FTotal the number expected in the end; while
 * the first is smaller, the view is told that more can be fetched. An edit goes to FEditor first
 * and changes the row only when that agrees.
 */
#include "ui/JournalEntryModel.h"

#include "core/StopWatchTypes.h"

#include <QDateTime>
#include <QLocale>

namespace {
QDateTime LocalTime(qint64 ms, int offset)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
}

// Held to the unsigned 32-bit range before the cast, so a negative length reads as zero.
QString Duration(qint64 seconds)
{
    return SecondsToText(quint32(qBound<qint64>(0, seconds, 0xFFFFFFFF)));
}
} // namespace

TJournalEntryModel::TJournalEntryModel(QObject *parent) : QAbstractTableModel(parent) {}

// Without a fetcher and with the total equal to the size, canFetchMore stays false: the list given
// is the whole.
void TJournalEntryModel::SetEntries(QList<TJournalEntry> entries)
{
    beginResetModel();
    FFetch = {};
    FEntries = std::move(entries);
    FTotal = FEntries.size();
    endResetModel();
}

// The first page is loaded within the reset, so views find rows and total in step when it ends.
// Without a fetcher, or with a total of zero, the table is simply empty.
void TJournalEntryModel::SetSource(TFetcher fetch, qsizetype total)
{
    beginResetModel();
    FFetch = std::move(fetch);
    FTotal = total;
    FEntries.clear();
    if (FFetch && FTotal > 0)
        FEntries = FFetch(0, qMin(PageSize, FTotal));
    if (FEntries.size() < qMin(PageSize, FTotal))
        FTotal = FEntries.size(); // the journal had fewer than it said
    endResetModel();
}

bool TJournalEntryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && FFetch && FEntries.size() < FTotal;
}

void TJournalEntryModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The last page asks for the rest only: with pages of 100, say, 250 entries are read as 100,
    // 100 and 50.
    const qsizetype wanted = qMin(PageSize, FTotal - FEntries.size());
    QList<TJournalEntry> page = FFetch(FEntries.size(), wanted);
    // A short page means there are fewer entries than expected. The total is lowered before the
    // return below, so that after an empty page the view stops asking.
    if (page.size() < wanted)
        FTotal = FEntries.size() + page.size();
    if (page.isEmpty())
        return;
    // The last row is named inclusively: 50 new rows after 100 are announced as 100 to 149. An
    // empty page would give a last row before the first, so it has to be gone by now.
    beginInsertRows({}, int(FEntries.size()), int(FEntries.size() + page.size() - 1));
    FEntries.append(std::move(page));
    endInsertRows();
}

int TJournalEntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FEntries.size());
}

int TJournalEntryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// An ending that is neither of the two words reads as Stopped.
QString TJournalEntryModel::EndingText(const TJournalEntry &entry)
{
    if (entry.IsOpen())
        return tr("Open");
    if (entry.Ending == u"zero")
        return tr("Reached zero");
    if (entry.Ending == u"closed")
        return tr("Program closed");
    return tr("Stopped");
}

QVariant TJournalEntryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= FEntries.size())
        return {};
    const TJournalEntry &entry = FEntries.at(index.row());
    // Covers the three lengths by their range of numbers, so colAway must stay between colCounted
    // and colPaused in TColumn.
    if (role == Qt::TextAlignmentRole && index.column() >= colCounted &&
        index.column() <= colPaused)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    // The edit role gets the same text as the display role, so an editor opens with the present
    // name or note.
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::AccessibleTextRole)
        return {};
    const QLocale locale;
    const QDateTime start = LocalTime(entry.StartedAt, entry.StartOffset);
    switch (index.column()) {
    case colDate:
        return locale.toString(start.date(), QLocale::ShortFormat);
    case colName:
        return entry.Name;
    case colStart:
        return locale.toString(start.time(), QLocale::ShortFormat);
    case colEnd:
        // The end is shown with its own offset, which may differ from that of the start. An open
        // end gives an empty cell.
        return entry.EndedAt ? locale.toString(LocalTime(*entry.EndedAt, entry.EndOffset).time(),
                                               QLocale::ShortFormat)
                             : QString();
    case colCounted:
        return Duration(entry.Counted);
    case colAway:
        return Duration(entry.Away);
    case colPaused:
        return Duration(entry.Paused);
    case colEnding:
        return EndingText(entry);
    case colNote:
        return entry.Note;
    default:
        return {};
    }
}

QVariant TJournalEntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case colDate:
        return tr("Date");
    case colName:
        return tr("Name");
    case colStart:
        return tr("Start");
    case colEnd:
        return tr("End");
    case colCounted:
        return tr("Counted");
    case colAway:
        return tr("Away");
    case colPaused:
        return tr("Paused");
    case colEnding:
        return tr("Ended");
    case colNote:
        return tr("Note");
    default:
        return {};
    }
}

Qt::ItemFlags TJournalEntryModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (index.column() == colName || index.column() == colNote)
        result |= Qt::ItemIsEditable;
    return result;
}

bool TJournalEntryModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !FEditor || index.row() >= FEntries.size() ||
        (index.column() != colName && index.column() != colNote))
        return false;
    TJournalEntry &entry = FEntries[index.row()];
    const QString text = value.toString();
    // entry refers into FEntries, so the editor must not reset the model while it runs. When it
    // refuses, the row keeps its old text and no dataChanged is sent.
    if (!FEditor(entry, TColumn(index.column()), text))
        return false;
    (index.column() == colName ? entry.Name : entry.Note) = text;
    emit dataChanged(index, index);
    return true;
}
