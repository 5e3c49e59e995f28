/*
 * Judges the configuration files one kind at a time and writes options files to start a test from.
 * Each check answers Missing for an absent file, Broken with a reason at the first test that
 * fails, and Ok otherwise. Options and presets also go through the program's own loading classes,
 * whose exceptions become the Broken reason. The resume and form-state files are compared with
 * patterns for their lines instead. The preset and resume checks share ReadCrLfLines, which is
 * strict about line ends, while the form-state check accepts a bare LF too.
 */
#include "ConfigFileChecks.h"

#include "core/Exceptions.h"
#include "core/TimeValueList.h"
#include "options/IniFile.h"
#include "options/StopWatchOptions.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// The file's lines without their CR LF ends; false when a line (the last
// one included) does not end with CR LF.
bool ReadCrLfLines(const QString &path, QStringList &lines, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    // An empty file succeeds and leaves lines as the caller passed it. With no lines,
    // CheckResumeFile then refuses the file for its line count, while CheckPresetFile finds no
    // line to object to.
    if (bytes.isEmpty())
        return true;
    if (!bytes.endsWith("\r\n")) {
        error = QStringLiteral("the last line has no CR LF end");
        return false;
    }
    // Without the chop, the split would add an empty line after the last CR LF: "a\r\nb\r\n" must
    // give two lines, not three.
    lines = QString::fromUtf8(bytes.chopped(2)).split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        // The split used up every full CR LF, so a CR or LF still inside a line stood alone:
        // "a\nb\r\n" arrives here as one line.
        if (line.contains(u'\n') || line.contains(u'\r')) {
            error = QStringLiteral("a line ends without CR LF");
            return false;
        }
    }
    return true;
}

using TKeySet = QSet<QString>;

// "section/key" for every key of the INI file.
TKeySet KeysOf(const QString &path)
{
    const TIniFile ini(path);
    QStringList sections;
    ini.ReadSections(sections);
    TKeySet keys;
    for (const QString &section : sections) {
        QStringList names;
        ini.ReadSection(section, names);
        // Lower case makes keys that differ only in case equal, and the section in front keeps
        // equal names of different sections apart: "vazivazor/usehotkeys".
        for (const QString &name : names)
            keys.insert(section.toLower() + u'/' + name.toLower());
    }
    return keys;
}

// An optional minus and at least one digit, so an empty text or "+5" fails. The size of the number
// is not looked at.
bool IsInteger(const QString &text)
{
    static const QRegularExpression integer(QStringLiteral("^-?[0-9]+$"));
    return integer.match(text).hasMatch();
}

} // namespace

TFileCheck CheckOptionsFile(const QString &path)
{
    if (!QFile::exists(path))
        return TFileCheck::Missing();
    try {
        // The loaded values are not used; what counts is whether loading throws.
        TStopWatchOptions options;
        options.LoadFromFile(path);
    } catch (const Exception &error) {
        return TFileCheck::Broken(QStringLiteral("does not load: ") + error.Message());
    }

    QTemporaryDir scratch;
    const QString complete = scratch.filePath(QStringLiteral("complete.ini"));
    // A fresh save of the defaults supplies the list of expected keys, so a new option is covered
    // without a change here.
    TStopWatchOptions defaults;
    defaults.SaveToFile(complete);
    const TKeySet present = KeysOf(path);
    QStringList missing;
    // Compares one way only: keys that the file holds beyond the expected ones are no fault.
    for (const QString &key : KeysOf(complete))
        if (!present.contains(key))
            missing << key;
    if (!missing.isEmpty()) {
        // The order of a QSet is arbitrary; sorting gives the same message for the same missing
        // keys.
        missing.sort();
        return TFileCheck::Broken(QStringLiteral("keys missing: ") + missing.join(u' '));
    }
    return TFileCheck::Ok();
}

TFileCheck CheckPresetFile(const QString &path)
{
    // Must come first, since ReadCrLfLines would report an absent file as an open error, and so as
    // Broken.
    if (!QFile::exists(path))
        return TFileCheck::Missing();
    QStringList lines;
    QString error;
    if (!ReadCrLfLines(path, lines, error))
        return TFileCheck::Broken(error);
    // "Tea;180" passes; "Tea", "Tea;" and ";180" do not, nor does a name that contains a
    // semicolon.
    static const QRegularExpression preset(QStringLiteral("^[^;]+;[0-9]+$"));
    for (const QString &line : lines)
        if (!preset.match(line).hasMatch())
            return TFileCheck::Broken(QStringLiteral("not a preset line: \"%1\"").arg(line));
    try {
        TTimeValueList list;
        list.LoadFromFile(path);
        // Catches a line that has the right form but that the list dropped without an exception.
        if (list.GetCount() != lines.size())
            return TFileCheck::Broken(QStringLiteral("%1 lines, but %2 presets load")
                                          .arg(lines.size())
                                          .arg(list.GetCount()));
    } catch (const Exception &failure) {
        return TFileCheck::Broken(QStringLiteral("does not load: ") + failure.Message());
    }
    return TFileCheck::Ok(QStringLiteral("%1 presets").arg(lines.size()));
}

TFileCheck CheckResumeFile(const QString &path)
{
    if (!QFile::exists(path))
        return TFileCheck::Missing();
    QStringList lines;
    QString error;
    if (!ReadCrLfLines(path, lines, error))
        return TFileCheck::Broken(error);
    // One pattern for each line, by position, so the order of the tags is checked too. The T and O
    // patterns test only the shape, such as 20230712T140000, not whether the date exists. The text
    // after V: may be empty.
    static const QRegularExpression layout[] = {
        QRegularExpression(QStringLiteral("^W:[IRPS]$")),
        QRegularExpression(QStringLiteral("^M:[UD]$")),
        QRegularExpression(QStringLiteral("^T:[0-9]{8}T[0-9]{6}$")),
        QRegularExpression(QStringLiteral("^O:[0-9]{8}T[0-9]{6}$")),
        QRegularExpression(QStringLiteral("^S:[0-9]+$")),
        QRegularExpression(QStringLiteral("^V:.*$")),
    };
    if (lines.size() != 6)
        return TFileCheck::Broken(QStringLiteral("%1 lines, not 6").arg(lines.size()));
    for (int i = 0; i < 6; ++i)
        if (!layout[i].match(lines.at(i)).hasMatch())
            return TFileCheck::Broken(
                QStringLiteral("line %1 is \"%2\"").arg(i + 1).arg(lines.at(i)));
    // mid(2) drops the tag and its colon: "S:95" is reported as S=95.
    return TFileCheck::Ok(QStringLiteral("W=%1 S=%2").arg(lines.at(0).mid(2), lines.at(4).mid(2)));
}

TFileCheck CheckFormStateFile(const QString &path)
{
    if (!QFile::exists(path))
        return TFileCheck::Missing();
    QStringList lines;
    QString error;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return TFileCheck::Broken(file.errorString());
    const QByteArray bytes = file.readAll();
    if (!bytes.isEmpty() && !bytes.endsWith('\n'))
        return TFileCheck::Broken(QStringLiteral("the last line has no line end"));
    // A section header, a key with "=" and any value, or an empty line. The empty case is also
    // needed for the piece that the split leaves after the last LF.
    static const QRegularExpression iniLine(QStringLiteral("^(\\[[^\\]]+\\]|[^=\\[]+=.*|)$"));
    for (QString line : QString::fromUtf8(bytes).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (!iniLine.match(line).hasMatch())
            return TFileCheck::Broken(QStringLiteral("not an INI line: \"%1\"").arg(line));
    }

    const TIniFile ini(path);
    const QString section = QStringLiteral("MainFormState");
    // Negative numbers are valid here, as a window can stand left of or above the primary screen.
    // The default "0" lets an absent key pass.
    for (const char *key : {"Left", "Top"}) {
        const QString value = ini.ReadString(section, QLatin1String(key), QStringLiteral("0"));
        if (!IsInteger(value))
            return TFileCheck::Broken(
                QStringLiteral("%1 is \"%2\"").arg(QLatin1String(key), value));
    }
    for (const char *key : {"Maximized", "Saved"}) {
        const QString value = ini.ReadString(section, QLatin1String(key), QStringLiteral("0"));
        // Compares the text itself, so "True" or "01" is broken.
        if (value != QStringLiteral("0") && value != QStringLiteral("1"))
            return TFileCheck::Broken(
                QStringLiteral("%1 is \"%2\"").arg(QLatin1String(key), value));
    }
    return TFileCheck::Ok();
}

bool WriteSeedOptionsFile(const QString &path, const QStringList &assignments, QString &error)
{
    try {
        TStopWatchOptions defaults;
        // The defaults go first, so that the assignments then replace single values in a complete
        // file.
        defaults.SaveToFile(path);
        TIniFile ini(path);
        for (const QString &assignment : assignments) {
            const qsizetype equals = assignment.indexOf(u'=');
            // Refuses a text without "=" (-1) and one with an empty key (0). The file stays behind
            // with the defaults and the assignments before this one.
            if (equals <= 0) {
                error = QStringLiteral("not Key=Value: \"%1\"").arg(assignment);
                return false;
            }
            // Only the first "=" separates, so "Key=a=b" stores "a=b", and "Key=" stores an empty
            // value.
            ini.WriteString(TStopWatchOptions::SectionName(), assignment.left(equals),
                            assignment.mid(equals + 1));
        }
    } catch (const Exception &failure) {
        error = failure.Message();
        return false;
    }
    return true;
}
