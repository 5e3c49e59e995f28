#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class TTestHome;

// Where the program keeps its files inside a test home, and small readers
// and writers for them.
namespace ProgramFiles {

QString ConfigDir(const TTestHome &home); // ends with '/'
QString ResumeFile(const TTestHome &home);
QString OptionsFile(const TTestHome &home);
QString FormStateFile(const TTestHome &home);

// The tagged lines of a resume file ("W:R" gives W -> R); empty when the
// file does not exist.
QMap<QChar, QString> ReadResumeFile(const QString &path);

// The lines of a text file without their line ends; empty when missing.
QStringList ReadLines(const QString &path);

// Writes the text (lines joined with CR LF) to the file, creating folders.
bool WriteLines(const QString &path, const QStringList &lines);

// An options file holding only the given keys of section VaziVazor; every
// other option keeps its default.
bool WriteOptions(const TTestHome &home, const QMap<QString, QString> &options);

} // namespace ProgramFiles
