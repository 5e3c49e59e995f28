/*
 * Turns INI bytes into a list of classified lines, answers lookups by scanning that list, and
 * turns the list back into bytes. Parse passes each line to ParseLine, directly or through
 * ParseUtf8Line, to set its kind, name and value. Lookups find a section header first and then
 * search only as far as the next header. Edits replace, insert or remove whole lines, and new
 * lines go through ParseLine as well, so later lookups see them like lines that were read.
 * Positions are plain indexes into the list and do not outlast an edit.
 */
#include "options/IniDocument.h"

#include <QSet>
#include <QStringDecoder>
#include <algorithm>

namespace {

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A CR LF pair becomes two blanks, as each character is replaced on its own.
QString OneLine(const QString &text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString result = text;
    result.replace(u'\r', u' ');
    result.replace(u'\n', u' ');
    return result;
}

// Appends name unless a name equal to it without regard to case is there.
void AppendOnce(QStringList &names, QSet<QString> &seen, const QString &name)
{
    // The set holds the folded form for comparing, while the list keeps the spelling met first:
    // "Key" followed by "KEY" yields only "Key".
    const QString folded = name.toCaseFolded();
    if (seen.contains(folded))
        return;
    seen.insert(folded);
    names.append(name);
}

// The position of the next c in text from from on, or size when there is
// none. next caches the last answer, so that a walk through the text looks
// at each character once.
template <typename TView, typename TChar>
qsizetype NextOf(TView text, TChar c, qsizetype from, qsizetype &next)
{
    // A cached position before from is used up, and the initial -1 forces the first search.
    // Storing the text size for "not found" matters: in a text without CR the CR search runs once,
    // not again for every line.
    if (next < from) {
        next = text.indexOf(c, from);
        if (next < 0)
            next = text.size();
    }
    return next;
}

// Calls take(line) for each line of text (a QByteArrayView or a
// QStringView); CR LF, LF and CR alone each end a line.
template <typename TView, typename TChar, typename TTake>
void ForEachLine(TView text, TChar cr, TChar lf, TTake take)
{
    const qsizetype size = text.size();
    qsizetype nextCr = -1;
    qsizetype nextLf = -1;
    qsizetype start = 0;
    while (start < size) {
        const qsizetype end =
            std::min(NextOf(text, cr, start, nextCr), NextOf(text, lf, start, nextLf));
        take(text.sliced(start, end - start));
        // Steps over the line break. For "a\r\nb" the CR is at 1 and the LF at 2, so start becomes
        // 3 and the pair ends one line; for "a\n\nb" the step is 1 and an empty line is taken in
        // between. A break at the very end adds no further empty line, because start then equals
        // size.
        start = end + (end == nextCr && nextLf == end + 1 ? 2 : 1);
    }
}

bool IsAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<uchar>(c) < 0x80; });
}

} // namespace

// Classifies by the first character that is not blank. The kind stays lkOther unless a rule below
// matches, and Text keeps the line with its blanks so that it can be written back unaltered.
TIniDocument::TLine TIniDocument::ParseLine(QString text)
{
    TLine line;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        // Text after "]" is not part of the name, and without "]" the name runs to the end of the
        // line. For "[ab]" close is 3, so two characters are taken from position 1.
        qsizetype close = trimmed.indexOf(u']');
        if (close < 0)
            close = trimmed.size();
        line.Kind = lkSection;
        line.Name = trimmed.mid(1, close - 1).trimmed();
    } else if (!trimmed.startsWith(u';')) {
        const qsizetype equals = trimmed.indexOf(u'=');
        // Only the first "=" splits, so "a=b=c" is key "a" with value "b=c". A line that starts
        // with "=" has no name and stays lkOther.
        if (equals > 0) {
            line.Name = trimmed.left(equals).trimmed();
            if (!line.Name.isEmpty()) {
                line.Kind = lkKey;
                line.Value = trimmed.mid(equals + 1).trimmed();
            }
        }
    }
    line.Text = std::move(text);
    return line;
}

TIniDocument::TLine TIniDocument::ParseUtf8Line(QByteArrayView bytes)
{
    QString text = QString::fromUtf8(bytes);
    // Invalid bytes decode to U+FFFD, which encodes to other bytes than those read, so the round
    // trip shows when Text is not enough. Pure ASCII cannot differ and skips the test.
    const bool keepBytes = !IsAscii(bytes) && text.toUtf8() != bytes;
    TLine line = ParseLine(std::move(text));
    if (keepBytes)
        line.Bytes = bytes.toByteArray();
    return line;
}

TIniDocument TIniDocument::Parse(QByteArrayView bytes)
{
    TIniDocument document;
    // UTF-16 has to be decoded before it is split, since a byte equal to CR or LF may be half of
    // another character there. These lines keep no Bytes, so they are written back as UTF-8.
    const bool utf16Le = bytes.startsWith("\xFF\xFE");
    if (utf16Le || bytes.startsWith("\xFE\xFF")) {
        // The decoder drops the byte-order mark itself.
        QStringDecoder decoder(utf16Le ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = decoder.decode(bytes);
        ForEachLine(QStringView(text), QChar(u'\r'), QChar(u'\n'), [&](QStringView line) {
            document.FLines.push_back(ParseLine(line.toString()));
        });
        return document;
    }
    // UTF-8 can be split as bytes, because CR and LF never occur inside a multi-byte character.
    // The mark is not remembered, so ToUtf8 does not restore it.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    ForEachLine(bytes, '\r', '\n',
                [&](QByteArrayView line) { document.FLines.push_back(ParseUtf8Line(line)); });
    return document;
}

QByteArray TIniDocument::ToUtf8() const
{
    QByteArray bytes;
    // Only an estimate for reserve: Text.size() counts UTF-16 units, and other than ASCII text may
    // need more bytes. The 2 is for CR LF.
    qsizetype length = 0;
    for (const TLine &line : FLines)
        length += (line.Bytes.isEmpty() ? line.Text.size() : line.Bytes.size()) + 2;
    bytes.reserve(length);
    for (const TLine &line : FLines) {
        bytes += line.Bytes.isEmpty() ? line.Text.toUtf8() : line.Bytes;
        bytes += "\r\n";
    }
    // A first line that begins like a byte-order mark would be taken for
    // one (or for UTF-16) by the next reading: mark the text as UTF-8.
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
        bytes.startsWith("\xFE\xFF"))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

qsizetype TIniDocument::FindSection(const QString &section) const
{
    for (qsizetype i = 0; i < qsizetype(FLines.size()); ++i)
        if (FLines[i].Kind == lkSection && SameName(FLines[i].Name, section))
            return i;
    return -1;
}

// The end is exclusive: the index of the next header, or the line count for the last section.
qsizetype TIniDocument::SectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < qsizetype(FLines.size()) && FLines[i].Kind != lkSection)
        ++i;
    return i;
}

// header and end must come from FindSection and SectionEnd on the unchanged list. Keys above the
// first header are therefore out of reach.
qsizetype TIniDocument::FindKey(qsizetype header, qsizetype end, const QString &ident) const
{
    for (qsizetype i = header + 1; i < end; ++i)
        if (FLines[i].Kind == lkKey && SameName(FLines[i].Name, ident))
            return i;
    return -1;
}

// An absent key and an empty value stay distinct: "k=" gives an empty string, not nullopt.
std::optional<QString> TIniDocument::Value(const QString &section, const QString &ident) const
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype key = FindKey(header, SectionEnd(header), ident);
    if (key < 0)
        return std::nullopt;
    return FLines[key].Value;
}

QStringList TIniDocument::Keys(const QString &section) const
{
    QStringList keys;
    const qsizetype header = FindSection(section);
    if (header < 0)
        return keys;
    QSet<QString> seen;
    const qsizetype end = SectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i)
        if (FLines[i].Kind == lkKey)
            AppendOnce(keys, seen, FLines[i].Name);
    return keys;
}

QStringList TIniDocument::Sections() const
{
    QStringList sections;
    QSet<QString> seen;
    for (const TLine &line : FLines)
        if (line.Kind == lkSection)
            AppendOnce(sections, seen, line.Name);
    return sections;
}

bool TIniDocument::SetValue(const QString &section, const QString &ident, const QString &value)
{
    const QString text = OneLine(ident) + u'=' + OneLine(value);
    const qsizetype header = FindSection(section);
    if (header >= 0) {
        const qsizetype end = SectionEnd(header);
        const qsizetype key = FindKey(header, end, ident);
        if (key >= 0) {
            // The whole line is compared, not just the value: setting "key" to "1" over "Key = 1"
            // counts as a change and rewrites the line as "key=1".
            if (FLines[key].Text == text)
                return false;
            // A freshly parsed line has empty Bytes, so ToUtf8 writes the new text and not the
            // bytes once read.
            FLines[key] = ParseLine(text);
            return true;
        }
        // Backs up over blank lines at the section's end, so they go on separating it from the
        // next one. With the header at 0, a key at 1, a blank at 2 and end 3, last is 1 and the
        // new key goes in at 2. In an empty section the loop stops at the header.
        qsizetype last = end - 1;
        while (last > header && FLines[last].Text.trimmed().isEmpty())
            --last;
        FLines.insert(FLines.begin() + last + 1, ParseLine(text));
        return true;
    }

    if (!FLines.empty() && !FLines.back().Text.trimmed().isEmpty())
        FLines.push_back(ParseLine(QString()));
    FLines.push_back(ParseLine(u'[' + OneLine(section) + u']'));
    FLines.push_back(ParseLine(text));
    return true;
}

// Removes the lines from first up to last for which remove(line) is true,
// in one pass; remove sees the lines in order.
template <typename TPredicate>
bool TIniDocument::RemoveLinesIf(qsizetype first, qsizetype last, TPredicate remove)
{
    qsizetype kept = first;
    for (qsizetype i = first; i < last; ++i) {
        if (remove(FLines[i]))
            continue;
        // Until the first removal kept equals i, and a line must not be moved onto itself, which
        // could lose its content.
        if (kept != i)
            FLines[kept] = std::move(FLines[i]);
        ++kept;
    }
    // Drops the leftover slots between the kept lines and last. With first 1, last 5 and two lines
    // removed, kept ends at 3 and slots 3 and 4 go.
    FLines.erase(FLines.begin() + kept, FLines.begin() + last);
    return kept != last;
}

bool TIniDocument::EraseSection(const QString &section)
{
    // The flag carries over from line to line, so this relies on being called in file order. Every
    // section of that name goes, with its header and comments, not just the first; lines above the
    // first header stay.
    bool inSection = false;
    return RemoveLinesIf(0, qsizetype(FLines.size()), [&](const TLine &line) {
        if (line.Kind == lkSection)
            inSection = SameName(line.Name, section);
        return inSection;
    });
}

bool TIniDocument::DeleteKey(const QString &section, const QString &ident)
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return false;
    // All repeats of the key in the section go; if only the first went, the next one would become
    // the value found.
    return RemoveLinesIf(header + 1, SectionEnd(header), [&](const TLine &line) {
        return line.Kind == lkKey && SameName(line.Name, ident);
    });
}
