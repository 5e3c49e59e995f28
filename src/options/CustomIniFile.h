#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// An INI store: sections of named keys with text values. Section and key
// names match without regard to case.
class TCustomIniFile
{
public:
    explicit TCustomIniFile(QString fileName) : FFileName(std::move(fileName)) {}
    virtual ~TCustomIniFile() = default;

    TCustomIniFile(const TCustomIniFile &) = delete;
    TCustomIniFile &operator=(const TCustomIniFile &) = delete;

    const QString &FileName() const { return FFileName; }

    // The text of a key, or defaultValue when the key is absent. A key that is
    // present with an empty value gives the empty text.
    virtual QString ReadString(const QString &section, const QString &ident,
                               const QString &defaultValue) const = 0;

    // Sets a key. An existing key keeps its place; a new key goes at the end
    // of its section; a new section at the end of the store.
    virtual void WriteString(const QString &section, const QString &ident,
                             const QString &value) = 0;

    // Fills strings with the key names of a section, in store order.
    virtual void ReadSection(const QString &section, QStringList &strings) const = 0;

    // Fills strings with the section names, in store order.
    virtual void ReadSections(QStringList &strings) const = 0;

    // Removes a section with all its keys.
    virtual void EraseSection(const QString &section) = 0;

    // Removes one key.
    virtual void DeleteKey(const QString &section, const QString &ident) = 0;

    // True when the section has at least one key.
    virtual bool SectionExists(const QString &section) const;

    // True when the key is present.
    virtual bool ValueExists(const QString &section, const QString &ident) const;

    // The key's text as a signed 32-bit integer: decimal, or hexadecimal
    // after "$" or "0x". An absent key, an empty or malformed text and a
    // number outside the 32-bit range all give defaultValue.
    qint32 ReadInteger(const QString &section, const QString &ident, qint32 defaultValue) const;
    void WriteInteger(const QString &section, const QString &ident, qint32 value);

    // An integer key: nonzero is true. Absent or malformed gives defaultValue.
    // Written as "1" or "0".
    bool ReadBool(const QString &section, const QString &ident, bool defaultValue) const;
    void WriteBool(const QString &section, const QString &ident, bool value);

    // Groups many reads and writes into one. Between BeginUpdate and the
    // matching EndUpdate the store may keep the changes to itself;
    // EndUpdate makes them permanent at once, CancelUpdate drops them. Calls
    // nest; the outermost EndUpdate or CancelUpdate decides. A store that
    // writes every change at once does nothing here.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
    virtual void CancelUpdate() {}

private:
    QString FFileName;
};
