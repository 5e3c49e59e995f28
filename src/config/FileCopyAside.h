#pragma once

#include <QString>

// Copies a file that the program could not read to <file name>.bad beside
// it, before the program writes its own version over the file, so that the
// user can mend it by hand. The copy is written to a temporary file and
// renamed over an older copy. Answers the copy's name; error tells why it
// failed (then the copy's name is empty and an older copy is unchanged).
QString CopyFileAside(const QString &fileName, QString &error);
