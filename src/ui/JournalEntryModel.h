#pragma once

#include "journal/JournalRecords.h"

#include <QAbstractTableModel>
#include <functional>

// The history window's table: one row per journal entry, newest first. The
// name and the note can be edited in place; an edit goes to the journal
// through the function given; a change it refuses is not shown.
class TJournalEntryModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum TColumn
    {
        colDate,
        colName,
        colStart,
        colEnd,
        colCounted,
        colAway,
        colPaused,
        colEnding,
        colNote,
        ColumnCount
    };
    // Answers whether the journal took the change.
    using TEditor =
        std::function<bool(const TJournalEntry &entry, TColumn column, const QString &text)>;

    explicit TJournalEntryModel(QObject *parent = nullptr);

    void SetEntries(QList<TJournalEntry> entries);
    const QList<TJournalEntry> &Entries() const { return FEntries; }
    void SetEditor(TEditor editor) { FEditor = std::move(editor); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // How an entry ended, in the user's words.
    static QString EndingText(const TJournalEntry &entry);

private:
    QList<TJournalEntry> FEntries;
    TEditor FEditor;
};
