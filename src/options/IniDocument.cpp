#include "options/IniDocument.h"

#include <QSet>

namespace {

bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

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
    const QString folded = name.toCaseFolded();
    if (seen.contains(folded))
        return;
    seen.insert(folded);
    names.append(name);
}

} // namespace

TIniDocument::TLine TIniDocument::ParseLine(QString text)
{
    TLine line;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        qsizetype close = trimmed.indexOf(u']');
        if (close < 0)
            close = trimmed.size();
        line.Kind = lkSection;
        line.Name = trimmed.mid(1, close - 1).trimmed();
    } else if (!trimmed.startsWith(u';')) {
        const qsizetype equals = trimmed.indexOf(u'=');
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

TIniDocument TIniDocument::Parse(QByteArrayView bytes)
{
    TIniDocument document;
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);

    qsizetype start = 0;
    const qsizetype size = text.size();
    while (start < size) {
        qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            end = size;
        qsizetype lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == u'\r')
            --lineEnd;
        document.FLines.push_back(ParseLine(text.mid(start, lineEnd - start)));
        start = end + 1;
    }
    return document;
}

QByteArray TIniDocument::ToUtf8() const
{
    QString text;
    qsizetype length = 0;
    for (const TLine &line : FLines)
        length += line.Text.size() + 2;
    text.reserve(length);
    for (const TLine &line : FLines) {
        text += line.Text;
        text += QLatin1StringView("\r\n");
    }
    return text.toUtf8();
}

qsizetype TIniDocument::FindSection(const QString &section) const
{
    for (qsizetype i = 0; i < qsizetype(FLines.size()); ++i)
        if (FLines[i].Kind == lkSection && SameName(FLines[i].Name, section))
            return i;
    return -1;
}

qsizetype TIniDocument::SectionEnd(qsizetype header) const
{
    qsizetype i = header + 1;
    while (i < qsizetype(FLines.size()) && FLines[i].Kind != lkSection)
        ++i;
    return i;
}

qsizetype TIniDocument::FindKey(qsizetype header, qsizetype end, const QString &ident) const
{
    for (qsizetype i = header + 1; i < end; ++i)
        if (FLines[i].Kind == lkKey && SameName(FLines[i].Name, ident))
            return i;
    return -1;
}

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
            if (FLines[key].Text == text)
                return false;
            FLines[key] = ParseLine(text);
            return true;
        }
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

bool TIniDocument::EraseSection(const QString &section)
{
    bool changed = false;
    qsizetype header;
    while ((header = FindSection(section)) >= 0) {
        FLines.erase(FLines.begin() + header, FLines.begin() + SectionEnd(header));
        changed = true;
    }
    return changed;
}

bool TIniDocument::DeleteKey(const QString &section, const QString &ident)
{
    const qsizetype header = FindSection(section);
    if (header < 0)
        return false;
    bool changed = false;
    qsizetype end = SectionEnd(header);
    qsizetype key;
    while ((key = FindKey(header, end, ident)) >= 0) {
        FLines.erase(FLines.begin() + key);
        --end;
        changed = true;
    }
    return changed;
}
