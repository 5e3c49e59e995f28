#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The version data that the build writes into the program file, in the ELF
// section named VersionSectionName. The section holds UTF-8 text that ends
// at the first NUL byte (or at the section's end); lines end with LF (a CR
// before it is ignored):
//
//   VaziVazor-Version-Data 1         first line: the layout and its revision
//   [Fixed]
//   FileVersion=1.0.0.0              four numbers 0..65535: major.minor.release.build
//   FileFlags=0x00000000             bit 0x01 debug build, 0x02 pre-release,
//                                    0x08 private build, 0x20 special build
//   [Strings]
//   CompanyName=Mirrowen             any number of text entries, Key=Value
//   ...
//
// Empty lines, lines beginning with '#', lines outside a known section and
// lines without '=' are ignored. A key is the text before the first '='; in
// a value "\n" stands for a line break and "\\" for a backslash. The first
// entry of a key counts. Without a valid FileVersion the data carry no
// fixed part (numbers 0, no flags). Data whose first line is not the
// layout line above are not version data.
inline constexpr char VersionSectionName[] = ".vazivazor_version";
inline constexpr char VersionDataHeader[] = "VaziVazor-Version-Data 1";

enum : quint32
{
    VersionFlagDebug = 0x01,
    VersionFlagPreRelease = 0x02,
    VersionFlagPrivateBuild = 0x08,
    VersionFlagSpecialBuild = 0x20,
};

struct TVersionData
{
    bool HasFixedInfo = false;
    quint16 Numbers[4] = {0, 0, 0, 0};
    quint32 FileFlags = 0;
    QList<QPair<QString, QString>> Strings; // in section order

    // The value of the first entry named key, if any (exact comparison).
    std::optional<QString> StringValue(const QString &key) const;
};

// Reads the section's bytes; nothing when they are not version data.
std::optional<TVersionData> ParseVersionData(const QByteArray &section);
