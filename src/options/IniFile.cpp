/*
 * Serves INI reads and edits from a file by way of TIniDocument. Outside an update each call reads
 * the file anew, and an edit that changes something is written straight back. Inside an update the
 * first call loads the content into FPending, which later reads and edits share until the
 * outermost EndUpdate writes it. Edits go through Modify and writing through WriteContent, which
 * raises the error when the file cannot be read or replaced.
 */
#include "options/IniFile.h"

#include "core/MessageText.h"
#include "core/UserFile.h"
#include "options/IniFileError.h"

#include <QCoreApplication>

TIniFile::TIniFile(const QString &fileName) : TCustomIniFile(fileName) {}

// Changes of an update that was never ended are dropped, as by CancelUpdate.
TIniFile::~TIniFile() = default;

TIniFile::TStoredBytes TIniFile::ReadBytes() const
{
    TStoredBytes stored;
    UserFile::TReadResult read = UserFile::Read(FileName());
    switch (read.Status) {
    case UserFile::TReadStatus::Missing:
        break;
    case UserFile::TReadStatus::Read:
        stored.Exists = true;
        stored.Bytes = std::move(read.Bytes);
        break;
    case UserFile::TReadStatus::Refused:
    case UserFile::TReadStatus::Failed:
        stored.Exists = true;
        // Keeps an unreadable file apart from a missing one: both read as empty, but WriteContent
        // refuses to replace the unreadable one, whereas a missing one may be created.
        stored.Readable = false;
        break;
    }
    return stored;
}

bool TIniFile::WriteBytes(const QByteArray &bytes)
{
    QString error;
    return UserFile::Replace(FileName(), bytes, error);
}

TIniFile::TContent TIniFile::ReadContent() const
{
    TContent content;
    static_cast<TStoredBytes &>(content) = ReadBytes();
    if (content.Readable)
        content.Document = TIniDocument::Parse(content.Bytes);
    return content;
}

// Outside an update the result lives in the caller's scratch, so scratch must outlive the use of
// the reference. FPending is mutable because even a const read may be the one that loads it.
const TIniDocument &TIniFile::Document(std::optional<TContent> &scratch) const
{
    if (FUpdateDepth > 0) {
        if (!FPending)
            FPending = ReadContent();
        return FPending->Document;
    }
    scratch = ReadContent();
    return scratch->Document;
}

void TIniFile::WriteContent(TContent &content)
{
    const auto fail = [this] {
        throw EIniFileError(QCoreApplication::translate("Files", "Unable to write to %1")
                                .arg(QuotedExcerpt(FileName())));
    };
    if (!content.Readable)
        fail();
    const QByteArray bytes = content.Document.ToUtf8();
    // Exists is tested as well because a missing file also has empty Bytes: an update that adds a
    // section and erases it again still creates an empty file.
    if (content.Exists && bytes == content.Bytes)
        return;
    if (!WriteBytes(bytes))
        fail();
    content.Bytes = bytes;
    content.Exists = true;
}

template <typename TEdit> void TIniFile::Modify(TEdit edit)
{
    if (FUpdateDepth > 0) {
        if (!FPending)
            FPending = ReadContent();
        // Changed is only ever set here, so a later edit without effect does not hide an earlier
        // one.
        if (edit(FPending->Document))
            FPending->Changed = true;
        return;
    }
    TContent content = ReadContent();
    if (edit(content.Document))
        WriteContent(content);
}

QString TIniFile::ReadString(const QString &section, const QString &ident,
                             const QString &defaultValue) const
{
    std::optional<TContent> scratch;
    const std::optional<QString> value = Document(scratch).Value(section, ident);
    if (!value)
        return defaultValue;
    if (value->size() <= MaxValueLength)
        return *value;
    // If the last unit that fits is the first half of a surrogate pair, the cut moves from 2047 to
    // 2046 so that no half character is returned.
    qsizetype length = MaxValueLength;
    if (value->at(length - 1).isHighSurrogate())
        --length;
    return value->left(length);
}

void TIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    Modify([&](TIniDocument &document) { return document.SetValue(section, ident, value); });
}

void TIniFile::ReadSection(const QString &section, QStringList &strings) const
{
    std::optional<TContent> scratch;
    strings = Document(scratch).Keys(section);
}

void TIniFile::ReadSections(QStringList &strings) const
{
    std::optional<TContent> scratch;
    strings = Document(scratch).Sections();
}

void TIniFile::EraseSection(const QString &section)
{
    Modify([&](TIniDocument &document) { return document.EraseSection(section); });
}

void TIniFile::DeleteKey(const QString &section, const QString &ident)
{
    Modify([&](TIniDocument &document) { return document.DeleteKey(section, ident); });
}

void TIniFile::BeginUpdate()
{
    ++FUpdateDepth;
}

void TIniFile::EndUpdate()
{
    // An unmatched call is ignored, and a nested one only lowers the depth.
    if (FUpdateDepth == 0 || --FUpdateDepth > 0)
        return;
    // FPending is emptied before writing, so if WriteContent throws, the update is already closed
    // and the next read goes to the file.
    std::optional<TContent> pending = std::move(FPending);
    FPending.reset();
    if (pending && pending->Changed)
        WriteContent(*pending);
}

void TIniFile::CancelUpdate()
{
    if (FUpdateDepth == 0 || --FUpdateDepth > 0)
        return;
    FPending.reset();
}
