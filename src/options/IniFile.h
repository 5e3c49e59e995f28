#pragma once

#include "options/CustomIniFile.h"
#include "options/IniDocument.h"

#include <optional>

// The INI store on a file (format: see TIniDocument).
//
// It keeps no copy of the file: every read reads the file and every write
// replaces it at once. A file is replaced through a temporary file renamed
// over the old one, so whatever happens during a write, the file holds
// either its old text or its new text. A missing or unreadable file reads
// as empty; a write that cannot be made raises EIniFileError "Unable to
// write to %s" with the file name (also when an existing file cannot be
// read, so its text is never lost). A value comes back with at most 2047
// characters.
//
// Between BeginUpdate and EndUpdate the file is read once and written once:
// the changes reach the file together at EndUpdate, or not at all after
// CancelUpdate. A file whose text would not change is not rewritten.
class TIniFile : public TCustomIniFile
{
public:
    explicit TIniFile(const QString &fileName);
    ~TIniFile() override;

    static constexpr qsizetype MaxValueLength = 2047;

    QString ReadString(const QString &section, const QString &ident,
                       const QString &defaultValue) const override;
    void WriteString(const QString &section, const QString &ident, const QString &value) override;
    void ReadSection(const QString &section, QStringList &strings) const override;
    void ReadSections(QStringList &strings) const override;
    void EraseSection(const QString &section) override;
    void DeleteKey(const QString &section, const QString &ident) override;

    void BeginUpdate() override;
    void EndUpdate() override;
    void CancelUpdate() override;

protected:
    // The bytes of the file as read.
    struct TStoredBytes
    {
        QByteArray Bytes;
        bool Exists = false;  // the file was there
        bool Readable = true; // false: there, but could not be read
    };

    // Where the text lives. These two are the store's only access to the
    // file; a store kept elsewhere (in memory) replaces them and keeps all
    // the rest.
    virtual TStoredBytes ReadBytes() const;
    virtual bool WriteBytes(const QByteArray &bytes); // false when it cannot be written

private:
    struct TContent : TStoredBytes
    {
        TIniDocument Document;
        bool Changed = false; // edited during an update
    };

    TContent ReadContent() const;
    const TIniDocument &Document(std::optional<TContent> &scratch) const;
    template <typename TEdit> void Modify(TEdit edit);
    void WriteContent(TContent &content);

    int FUpdateDepth = 0;
    mutable std::optional<TContent> FPending; // the file's content during an update
};
