#pragma once

#include <QString>

class TLapList;

// The laps of the saved count, kept beside the resume file so that the
// resume file itself stays as it is: "VaziVazor.laps" in the same folder,
// one split in seconds per line (UTF-8 digits, CR LF).
namespace LapFile {

inline constexpr char FileName[] = "VaziVazor.laps";

// Writes the laps, or removes the file when there are none. The new text
// replaces the old file at once, and only once it is wholly on the disk
// (UserFile::Replace); EInOutError when it cannot.
void Save(const QString &path, const TLapList &laps);

// Adds one split at the end of the file, creating it when there is none, so
// that a lap costs the same however many there are. The file must hold the
// laps before this one (as Save leaves it). A write that fails is taken back,
// so the file keeps the laps it had; EInOutError then.
void Append(const QString &path, quint32 split);

// Reads the laps; no file, or a file that holds anything but splits, gives
// no laps (false for the latter, also for what is no regular file or is
// larger than any lap file can be).
bool Load(const QString &path, TLapList &laps);

// Removes the file; a missing one is no error.
void Erase(const QString &path);

} // namespace LapFile
