#pragma once

#include "options/CustomIniFile.h"
#include "options/IniDocument.h"

// An INI store in memory, with the file store's text rules, so that the
// fuzzers can store and load again without touching the disk.
class TFuzzMemoryIniFile : public TCustomIniFile
{
public:
    explicit TFuzzMemoryIniFile(QByteArrayView bytes = {})
        : TCustomIniFile(QStringLiteral("memory")), FDocument(TIniDocument::Parse(bytes))
    {}

    QString ReadString(const QString &section, const QString &ident,
                       const QString &defaultValue) const override
    {
        return FDocument.Value(section, ident).value_or(defaultValue);
    }
    void WriteString(const QString &section, const QString &ident, const QString &value) override
    {
        FDocument.SetValue(section, ident, value);
    }
    void ReadSection(const QString &section, QStringList &strings) const override
    {
        strings = FDocument.Keys(section);
    }
    void ReadSections(QStringList &strings) const override { strings = FDocument.Sections(); }
    void EraseSection(const QString &section) override { FDocument.EraseSection(section); }
    void DeleteKey(const QString &section, const QString &ident) override
    {
        FDocument.DeleteKey(section, ident);
    }

    QByteArray Text() const { return FDocument.ToUtf8(); }

private:
    TIniDocument FDocument;
};
