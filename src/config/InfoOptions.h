#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The options that only print something and end the program: --version and
// --help (also written -version, /version, -help, /help, -h, -?, /?). They
// are handled before any window or display connection exists.
//
// The text to print for the first such option among the arguments, or
// nothing when there is none. Other options are left to the configuration.
std::optional<QString> InfoOptionText(const QStringList &arguments);

// One line per command-line option.
QString CommandLineHelpText();

// The program's version from the version data in its own file.
QString ProgramVersionText();
