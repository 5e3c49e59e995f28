#pragma once

#include <QString>

// The journal's file name, the same in every place it may live.
inline constexpr char JournalBaseName[] = "journal.sqlite";

// The user's data home: $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share. No trailing separator.
QString JournalDataHome();

// Where the journal lives, or empty when no journal is kept:
//   dataHome/Mirrowen/vazivazor/journal.sqlite   normally;
//   localConfigDir/journal.sqlite                in portable (local) mode;
//   empty                                        when canWrite is false
//                                                (-nwc, read-only media).
// The program and vazivazorctl both ask this function.
QString JournalFileLocation(const QString &dataHome, bool localMode, const QString &localConfigDir,
                            bool canWrite);
