#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The text of an INI file held as lines, with the edits an INI store makes.
//
// Reading: UTF-8 (a leading byte-order mark is skipped, invalid bytes read
// as U+FFFD), or UTF-16 in either byte order when the text opens with its
// byte-order mark; lines end in CR LF, LF or CR alone. "[name]" starts a section, "key=value"
// is a key (blanks around key and value do not count), lines starting with
// ";" are comments; other lines are kept but mean nothing. Section and key
// names match without regard to case; when a name occurs twice, the first
// occurrence counts.
//
// Writing: UTF-8 with CR LF line ends. Every line not touched by an edit is
// written back as it was read, a line of UTF-8 text byte for byte even where
// its bytes are not valid UTF-8; an existing key keeps its place, a new key
// follows the last line of its section, and a new section goes at the end
// of the file after a blank line.
class TIniDocument
{
public:
    static TIniDocument Parse(QByteArrayView bytes);
    QByteArray ToUtf8() const;

    // The value of a key, or nothing when the section or the key is absent.
    std::optional<QString> Value(const QString &section, const QString &ident) const;

    // The key names of a section in file order (each name once).
    QStringList Keys(const QString &section) const;

    // The section names in file order (each name once).
    QStringList Sections() const;

    // Edits. Each returns whether the text changed. Line breaks inside a
    // name or a value are written as blanks, so an edit never adds lines
    // of its own making.
    bool SetValue(const QString &section, const QString &ident, const QString &value);
    bool EraseSection(const QString &section);
    bool DeleteKey(const QString &section, const QString &ident);

private:
    enum TLineKind
    {
        lkOther, // blank line, comment or a line that is neither section nor key
        lkSection,
        lkKey,
    };

    struct TLine
    {
        QString Text;
        TLineKind Kind = lkOther;
        QString Name;     // section name or key name
        QString Value;    // key value
        QByteArray Bytes; // the line as read, when Text cannot give its bytes back
    };

    static TLine ParseLine(QString text);
    static TLine ParseUtf8Line(QByteArrayView bytes);
    template <typename TPredicate>
    bool RemoveLinesIf(qsizetype first, qsizetype last, TPredicate remove);
    qsizetype FindSection(const QString &section) const;
    qsizetype SectionEnd(qsizetype header) const;
    qsizetype FindKey(qsizetype header, qsizetype end, const QString &ident) const;

    std::vector<TLine> FLines;
};
