#pragma once

#include "core/Clock.h"

#include <QString>
#include <array>

// The four version numbers as one record.
struct TVersion
{
    qint32 Major = 0;
    qint32 Minor = 0;
    qint32 Release = 0;
    qint32 Build = 0;
};

// The version data of a program file (see VersionData.h for where they live
// and how they are laid out): ten standard text entries, four version
// numbers and four build flags. By default it describes the running program.
// A file without version data reads as "Value Not Available" in every text
// entry, numbers 0 and flags false; nothing is ever raised.
class TFileVersionInfo
{
public:
    static constexpr int EntryCount = 10;
    // The keys of the ten standard entries, by index.
    static const std::array<QString, EntryCount> &EntryKeys();
    static QString ValueNotAvailable() { return QStringLiteral("Value Not Available"); }

    // Reads the running program's own file; FilePath is then its path.
    TFileVersionInfo();
    virtual ~TFileVersionInfo() = default;
    TFileVersionInfo(const TFileVersionInfo &) = delete;
    TFileVersionInfo &operator=(const TFileVersionInfo &) = delete;

    const QString &FilePath() const { return FFilePath; }
    // A different text (compared exactly) is stored and read again; an
    // empty text stands for the running program.
    virtual void SetFilePath(const QString &value);

    // Entry 0..9 in the order of EntryKeys().
    QString Entry(int index) const;
    QString CompanyName() const { return Entry(0); }
    QString FileDescription() const { return Entry(1); }
    QString FileVersion() const { return Entry(2); }
    QString InternalName() const { return Entry(3); }
    QString Copyright() const { return Entry(4); }
    QString Trademarks() const { return Entry(5); }
    QString OriginalFilename() const { return Entry(6); }
    QString ProductName() const { return Entry(7); }
    QString ProductVersion() const { return Entry(8); }
    QString Comments() const { return Entry(9); }

    bool VersionInfoAvailable() const { return FVersionInfoAvailable; }
    quint16 MajorVersion() const { return FNumbers[0]; }
    quint16 MinorVersion() const { return FNumbers[1]; }
    quint16 Release() const { return FNumbers[2]; }
    quint16 Build() const { return FNumbers[3]; }
    bool DebugBuild() const { return FFlags[0]; }
    bool PreRelease() const { return FFlags[1]; }
    bool PrivateBuild() const { return FFlags[2]; }
    bool SpecialBuild() const { return FFlags[3]; }
    TVersion AsVersion() const;

    // Reads the file afresh and returns its text entry named Key (exact
    // comparison); "Value Not Available" when the file or the entry is missing.
    QString GetCustomKeyValue(const QString &Key);

    // The last-write time of the running program's file (whatever FilePath
    // says) as local time, to two seconds; 0 when it cannot be read.
    TDateTime FileDateTime() const;

private:
    void ReadVersionInfo();

    QString FFilePath;
    bool FVersionInfoAvailable = false;
    std::array<QString, EntryCount> FEntries;
    std::array<quint16, 4> FNumbers = {0, 0, 0, 0};
    std::array<bool, 4> FFlags = {false, false, false, false};
};
