/*
 * Keeps named second counts in memory and moves them to and from a text file. Each entry carries
 * its case-folded name and an ASCII flag, both made in MakeEntry, so that lookups can compare
 * plain names directly and leave the rest to the collator. Loading reads the whole file before it
 * touches the list, adds the named lines as it meets them, then gives default names to the unnamed
 * counts and sorts. Saving sorts first and hands the finished bytes to UserFile::Replace.
 */
#include "core/TimeValueList.h"

#include "core/CountText.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "core/TimeValue.h"
#include "core/UserFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <algorithm>
#include <numeric>

namespace {

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// Removes characters with codes up to 32 at both ends.
QStringView TrimBlanks(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}

// True for empty text as well. DEL (0x7f) and control characters do not qualify, so text holding
// them goes to the collator.
bool IsPlainAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

// Preset files are UTF-8. One written elsewhere in an 8-bit code page still
// loads, its bytes read as Windows-1252 rather than lost.
QString DecodePresetText(const QByteArray &data)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(data);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    if (windows1252.isValid())
        return windows1252.decode(data);
    // Reached only where Qt offers no windows-1252 decoder. Latin-1 maps each byte to one
    // character, so this last step cannot fail.
    return QString::fromLatin1(data);
}

QString NativeName(const QString &filename)
{
    return QuotedExcerpt(QDir::toNativeSeparators(filename));
}

} // namespace

TTimeValueList::TTimeValueList() = default;

TTimeValueList::~TTimeValueList() = default;

void TTimeValueList::Clear()
{
    FList.clear();
}

// The one place where Folded and IsPlainAscii are derived; a changed name must come through here,
// or lookups would go on matching the old one. The flag is taken from the folded text, since
// folding can turn a non-ASCII letter into an ASCII one: the Kelvin sign U+212A becomes "k".
TTimeValueList::TEntry TTimeValueList::MakeEntry(const QString &name, quint32 seconds) const
{
    TEntry entry{name, name.toCaseFolded(), false, seconds};
    entry.IsPlainAscii = IsPlainAscii(entry.Folded);
    return entry;
}

int TTimeValueList::Add(const QString &newName, quint32 newValueAsSeconds)
{
    QString name = TrimBlanks(newName).toString();
    if (name.isEmpty())
        name = NextDefaultName();
    FList.push_back(MakeEntry(name, newValueAsSeconds));
    return GetCount() - 1;
}

int TTimeValueList::Add(const TTimeValue &timeValue)
{
    return Add(timeValue.GetName(), timeValue.GetValueInSeconds());
}

void TTimeValueList::DeleteItem(int index)
{
    CheckIndex(index);
    FList.erase(FList.begin() + index);
}

// A bad index answers false here instead of raising as CheckIndex does. The overload by name
// relies on this: it passes on the -1 of a failed search unchecked.
bool TTimeValueList::GetTimeValue(int index, TTimeValue &timeValue) const
{
    if (index < 0 || index >= GetCount())
        return false;
    const TEntry &entry = FList[static_cast<size_t>(index)];
    timeValue.SetName(entry.Name);
    timeValue.SetValueInSeconds(entry.Seconds);
    return true;
}

bool TTimeValueList::GetTimeValue(const QString &aName, TTimeValue &timeValue) const
{
    return GetTimeValue(IndexOfName(aName), timeValue);
}

bool TTimeValueList::NamesEqual(const TEntry &entry, const QString &folded,
                                bool foldedIsPlainAscii) const
{
    // Two different strings of printable ASCII never collate as equal once
    // case is folded; only other text needs the collator.
    if (entry.IsPlainAscii && foldedIsPlainAscii)
        return entry.Folded == folded;
    return FCollator.compare(entry.Folded, folded) == 0;
}

// Linear search from the front, so among duplicate names the lowest index wins. The caller must
// pass text already case-folded, with the flag that belongs to it.
int TTimeValueList::IndexOfFolded(const QString &folded, bool foldedIsPlainAscii) const
{
    for (size_t i = 0; i < FList.size(); ++i) {
        if (NamesEqual(FList[i], folded, foldedIsPlainAscii))
            return static_cast<int>(i);
    }
    return -1;
}

int TTimeValueList::IndexOfName(const QString &aName) const
{
    if (aName.isEmpty())
        return -1;
    const QString folded = aName.toCaseFolded();
    return IndexOfFolded(folded, IsPlainAscii(folded));
}

QString TTimeValueList::GetItemName(int index) const
{
    CheckIndex(index);
    return FList[static_cast<size_t>(index)].Name;
}

quint32 TTimeValueList::GetItemSeconds(int index) const
{
    CheckIndex(index);
    return FList[static_cast<size_t>(index)].Seconds;
}

void TTimeValueList::SetItemName(int index, const QString &text)
{
    CheckIndex(index);
    const QStringView name = TrimBlanks(text);
    if (name.isEmpty())
        return;
    // Rebuilt as a whole to keep the derived fields in step with the name; the count is carried
    // over. No check for duplicates is made, and the entry keeps its position until the next Sort.
    TEntry &entry = FList[static_cast<size_t>(index)];
    entry = MakeEntry(name.toString(), entry.Seconds);
}

void TTimeValueList::SetItemSeconds(int index, quint32 seconds)
{
    CheckIndex(index);
    FList[static_cast<size_t>(index)].Seconds = seconds;
}

// Tries the numbers from 1 upwards, so gaps are filled: with "Preset 1" and "PRESET 3" in the list
// the answer is "Preset 2". It ends because the list is finite. The flag can be passed as true
// because the folded candidate is plain ASCII.
QString TTimeValueList::NextDefaultName() const
{
    for (int n = 1;; ++n) {
        QString candidate = QStringLiteral("Preset %1").arg(n);
        if (IndexOfFolded(candidate.toCaseFolded(), true) < 0)
            return candidate;
    }
}

// Appends one entry for each count, each under the next default name no
// entry uses. The names in use are looked up by hash (plain ASCII names) or
// by their collation keys (other names), so a long list of counts takes no
// more than linear time; and since the names handed out here only grow,
// each search goes on from the last name given.
void TTimeValueList::AddUnnamed(const std::vector<quint32> &counts)
{
    if (counts.empty())
        return;
    QSet<QString> asciiNames;
    std::vector<QCollatorSortKey> otherKeys;
    for (const TEntry &entry : FList) {
        if (entry.IsPlainAscii)
            asciiNames.insert(entry.Folded);
        else
            otherKeys.push_back(FCollator.sortKey(entry.Folded));
    }
    const auto less = [](const QCollatorSortKey &a, const QCollatorSortKey &b) {
        return a.compare(b) < 0;
    };
    // binary_search below needs the keys ordered by this same comparison.
    std::sort(otherKeys.begin(), otherKeys.end(), less);
    const auto inUse = [&](const QString &folded) {
        return asciiNames.contains(folded) ||
               (!otherKeys.empty() && std::binary_search(otherKeys.begin(), otherKeys.end(),
                                                         FCollator.sortKey(folded), less));
    };
    // Shared by all counts and never set back, so the names given out here need not be entered in
    // asciiNames. With "preset 2" already in the list, three counts become "Preset 1", "Preset 3"
    // and "Preset 4".
    int n = 1;
    for (quint32 count : counts) {
        QString name;
        do
            name = QStringLiteral("Preset %1").arg(n++);
        while (inUse(name.toCaseFolded()));
        FList.push_back(MakeEntry(name, count));
    }
}

// On an empty list every index is rejected. The callers run this before they touch FList, so a bad
// index changes nothing.
void TTimeValueList::CheckIndex(int index) const
{
    if (index < 0 || index >= GetCount())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
}

void TTimeValueList::Sort()
{
    // One key per entry is made up front, so the many comparisons of the sort need not collate the
    // strings again. The keys stay at the entries' old positions, therefore index numbers are
    // sorted and not the entries: "b", "A", "a" give the order 1, 2, 0, with "A" still before "a".
    std::vector<QCollatorSortKey> keys;
    keys.reserve(FList.size());
    for (const TEntry &entry : FList)
        keys.push_back(FCollator.sortKey(entry.Folded));
    std::vector<size_t> order(FList.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<TEntry> sorted;
    sorted.reserve(FList.size());
    // Moving out of FList is sound because order holds each index exactly once; the emptied
    // entries are replaced right after.
    for (size_t i : order)
        sorted.push_back(std::move(FList[i]));
    FList = std::move(sorted);
}

void TTimeValueList::SaveToFile(const QString &filename)
{
    // Takes effect even if the write then fails, and an index obtained before the call may name
    // another entry afterwards.
    Sort();
    QByteArray data;
    for (const TEntry &entry : FList) {
        data += entry.Name.toUtf8();
        data += ';';
        data += QByteArray::number(entry.Seconds);
        data += "\r\n";
    }
    QString error;
    if (!UserFile::Replace(filename, data, error))
        throw EInOutError(QCoreApplication::translate("Files", "Cannot write file \"%1\". %2")
                              .arg(NativeName(filename), error));
}

void TTimeValueList::LoadFromFile(const QString &filename)
{
    // A folder is passed over silently with the entries kept, whereas UserFile::Read would refuse
    // it and lead to the error below.
    if (QFileInfo(filename).isDir())
        return;
    const UserFile::TReadResult read = UserFile::Read(filename);
    if (read.Status == UserFile::TReadStatus::Missing)
        return;
    if (read.Status != UserFile::TReadStatus::Read)
        throw EInOutError(QCoreApplication::translate("Files", "Cannot open file \"%1\". %2")
                              .arg(NativeName(filename), read.Error));
    const QByteArray &data = read.Bytes;

    // Done only once the bytes are in hand: a file that is missing, refused or unreadable leaves
    // the present entries alone.
    Clear();
    const QString text = DecodePresetText(data);
    std::vector<quint32> unnamedCounts;
    const QStringView all(text);
    qsizetype lineStart = 0;
    while (lineStart < all.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < all.size() && all[lineEnd] != u'\n' && all[lineEnd] != u'\r')
            ++lineEnd;
        QStringView line = TrimBlanks(all.mid(lineStart, lineEnd - lineStart));
        lineStart = lineEnd + 1; // CR LF leaves an empty line between, skipped below
        // A byte-order mark opening a line (preset files joined together) is
        // no part of the name: kept, it would vanish from the first line of
        // the next save and the name would no longer read back.
        while (line.startsWith(QChar(0xFEFF)))
            line = TrimBlanks(line.mid(1));
        if (line.isEmpty())
            continue;
        // The first semicolon divides the line: "Lunch;1800" gives a name and a count, while "300"
        // and ";300" both count as unnamed. As the line is already trimmed, a name that is not
        // empty starts with a visible character or at least a non-blank one, so Add will not
        // replace it by a default name.
        const qsizetype separator = line.indexOf(u';');
        const QStringView name = separator >= 0 ? line.left(separator) : QStringView();
        const QStringView number = separator >= 0 ? line.mid(separator + 1) : line;
        quint32 count = 0;
        // A line whose number does not parse is dropped, and loading goes on with the next.
        if (!TryStrToCount(number, count))
            continue;
        if (name.isEmpty())
            unnamedCounts.push_back(count);
        else
            Add(name.toString(), count);
    }
    // Left until all named lines are in, so that a default name cannot collide with one further
    // down the file: "300" followed by "Preset 1;60" makes the unnamed count "Preset 2".
    AddUnnamed(unnamedCounts);
    Sort();
}
