#pragma once

#include <QCollator>
#include <QString>
#include <QtGlobal>
#include <vector>

class TTimeValue;

// Named start values (presets): pairs of a name and a second count, kept in
// the order they were added until the list is sorted by name. Names are
// compared case-insensitively by the user's locale; duplicates are allowed.
//
// The preset file holds one "name;seconds" line per entry, UTF-8 without
// byte-order mark, lines ending in CR LF, sorted by name. Index arguments
// must lie in 0 .. GetCount() - 1; others raise Exception ("List index out
// of bounds (%d)"). File errors raise EInOutError.
class TTimeValueList
{
public:
    TTimeValueList();
    virtual ~TTimeValueList();

    int GetCount() const { return static_cast<int>(FList.size()); }
    void Clear();

    // Trims the name (characters up to U+0020 at both ends); an empty result
    // gets the next free default name "Preset n". Appends; returns the index.
    int Add(const QString &newName, quint32 newValueAsSeconds);
    int Add(const TTimeValue &timeValue);
    void DeleteItem(int index);

    // Copies name and count of the entry into timeValue; false (timeValue
    // untouched) when the index is out of range or the name is not found.
    bool GetTimeValue(int index, TTimeValue &timeValue) const;
    bool GetTimeValue(const QString &aName, TTimeValue &timeValue) const;

    // Index of the first entry with that name (case-insensitive, not
    // trimmed); -1 when there is none or aName is empty.
    int IndexOfName(const QString &aName) const;
    bool HasName(const QString &aName) const { return IndexOfName(aName) >= 0; }

    QString GetItemName(int index) const;
    quint32 GetItemSeconds(int index) const;
    // Trims text; an empty result leaves the name unchanged.
    void SetItemName(int index, const QString &text);
    void SetItemSeconds(int index, quint32 seconds);

    // Sorts the list by name (in memory too), then replaces the file.
    void SaveToFile(const QString &filename);
    // A missing file changes nothing. Otherwise replaces the entries with
    // the file's, unnamed counts last under default names, sorted by name.
    void LoadFromFile(const QString &filename);

    // Sorts by name; entries with equal names keep their order.
    void Sort();

private:
    struct TEntry
    {
        QString Name;
        QString Folded;    // Name case-folded, for comparing
        bool IsPlainAscii; // Folded is printable ASCII only
        quint32 Seconds;
    };

    TEntry MakeEntry(const QString &name, quint32 seconds) const;
    bool NamesEqual(const TEntry &entry, const QString &folded, bool foldedIsPlainAscii) const;
    int IndexOfFolded(const QString &folded, bool foldedIsPlainAscii) const;
    QString NextDefaultName() const;
    void AddUnnamed(const std::vector<quint32> &counts);
    void CheckIndex(int index) const;

    std::vector<TEntry> FList;
    QCollator FCollator;
};
