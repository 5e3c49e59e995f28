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

    // Entries a page at a time: fetch(offset, count) answers the next ones
    // when the view scrolls to the end of those it has (the first page at
    // once); total is how many there are in all.
    using TFetcher = std::function<QList<TJournalEntry>(qsizetype offset, qsizetype count)>;
    static constexpr qsizetype PageSize = 500;

    void SetEntries(QList<TJournalEntry> entries);
    void SetSource(TFetcher fetch, qsizetype total);
    // The entries fetched so far, and how many there are in all.
    const QList<TJournalEntry> &Entries() const { return FEntries; }
    qsizetype Total() const { return FTotal; }
    void SetEditor(TEditor editor) { FEditor = std::move(editor); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // How an entry ended, in the user's words.
    static QString EndingText(const TJournalEntry &entry);

private:
    QList<TJournalEntry> FEntries;
    TFetcher FFetch;
    qsizetype FTotal = 0;
    TEditor FEditor;
};
