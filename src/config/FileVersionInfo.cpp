#include "config/FileVersionInfo.h"

#include "config/ElfSectionReader.h"
#include "config/SysFolders.h"
#include "config/VersionData.h"
#include "core/DateTime.h"

#include <QFileInfo>

namespace {

std::optional<TVersionData> ReadVersionData(const QString &filePath)
{
    const std::optional<QByteArray> section =
        TElfSectionReader::ReadSection(filePath, QByteArray(VersionSectionName));
    return section ? ParseVersionData(*section) : std::nullopt;
}

} // namespace

const std::array<QString, TFileVersionInfo::EntryCount> &TFileVersionInfo::EntryKeys()
{
    static const std::array<QString, EntryCount> keys = {
        QStringLiteral("CompanyName"),      QStringLiteral("FileDescription"),
        QStringLiteral("FileVersion"),      QStringLiteral("InternalName"),
        QStringLiteral("LegalCopyright"),   QStringLiteral("LegalTrademarks"),
        QStringLiteral("OriginalFilename"), QStringLiteral("ProductName"),
        QStringLiteral("ProductVersion"),   QStringLiteral("Comments"),
    };
    return keys;
}

TFileVersionInfo::TFileVersionInfo()
{
    ReadVersionInfo();
}

void TFileVersionInfo::SetFilePath(const QString &value)
{
    if (value == FFilePath)
        return;
    FFilePath = value;
    ReadVersionInfo();
}

QString TFileVersionInfo::Entry(int index) const
{
    return index >= 0 && index < EntryCount ? FEntries.at(static_cast<std::size_t>(index))
                                            : QString();
}

void TFileVersionInfo::ReadVersionInfo()
{
    if (FFilePath.isEmpty())
        FFilePath = TSysFolders::RunningExecutablePath();

    std::array<QString, EntryCount> entries;
    std::array<quint16, 4> numbers = {0, 0, 0, 0};
    std::array<bool, 4> flags = {false, false, false, false};
    const std::optional<TVersionData> data = ReadVersionData(FFilePath);
    if (!data) {
        entries.fill(ValueNotAvailable());
    } else {
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i] = data->StringValue(EntryKeys()[i]).value_or(QString());
        if (data->HasFixedInfo) {
            std::copy(std::begin(data->Numbers), std::end(data->Numbers), numbers.begin());
            flags = {(data->FileFlags & VersionFlagDebug) != 0,
                     (data->FileFlags & VersionFlagPreRelease) != 0,
                     (data->FileFlags & VersionFlagPrivateBuild) != 0,
                     (data->FileFlags & VersionFlagSpecialBuild) != 0};
        }
    }
    FVersionInfoAvailable = data.has_value();
    FEntries = entries;
    FNumbers = numbers;
    FFlags = flags;
}

TVersion TFileVersionInfo::AsVersion() const
{
    return {MajorVersion(), MinorVersion(), Release(), Build()};
}

QString TFileVersionInfo::GetCustomKeyValue(const QString &Key)
{
    if (FFilePath.isEmpty())
        FFilePath = TSysFolders::RunningExecutablePath();
    const std::optional<TVersionData> data = ReadVersionData(FFilePath);
    FVersionInfoAvailable = data.has_value();
    if (!data)
        return ValueNotAvailable();
    return data->StringValue(Key).value_or(ValueNotAvailable());
}

TDateTime TFileVersionInfo::FileDateTime() const
{
    const QString program = TSysFolders::RunningExecutablePath();
    if (program.isEmpty())
        return 0;
    QDateTime modified = QFileInfo(program).lastModified();
    if (!modified.isValid())
        return 0;
    // File date stamps count in steps of two seconds.
    const QTime time = modified.time();
    modified.setTime(QTime(time.hour(), time.minute(), time.second() - time.second() % 2));
    return DateTimeFromQDateTime(modified);
}
