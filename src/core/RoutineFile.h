#pragma once

#include "core/Routine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The routines file: UTF-8 text a person can read and edit.
//
//   # Comments start with "#"; blank lines are ignored.
//   [Pomodoro]
//   rounds = 4
//   step = Work; 25m; down
//   step = Break; 5m; down
//   last = Long break; 15m; down
//
// A routine begins with its name in brackets; "step" lines follow in
// order, "rounds" (1 to 999, 1 when absent) and the one optional "last"
// step anywhere inside it. A step is a name, a length in any form the
// set-value dialog takes (25, 1:30, 1h 30m; not a clock time) and a
// direction, up or down (down when left out). A routine in which anything
// cannot be read is left out whole, with the reason; the others are kept.
namespace RoutineFile {

// Files larger than this are refused unread: a real one is a few KiB.
inline constexpr qint64 SizeLimit = 1024 * 1024;

struct TParsed
{
    std::vector<TRoutine> Routines;
    QStringList Problems; // "Line 3: ...", one per problem, translated
};

TParsed Parse(const QByteArray &bytes);
QByteArray Write(const std::vector<TRoutine> &routines);

// A length as the file writes it: 25m, 1h 30m, 20s.
QString LengthText(quint32 seconds);
// Reads a step's length; false, with the reason, for text that is no
// length (empty, malformed, a clock time, zero).
bool ParseLength(QStringView text, quint32 &seconds, QString &error);

struct TLoaded
{
    std::vector<TRoutine> Routines;
    bool FromFile = false; // false: the file is missing or unreadable
    // One message for everything that went wrong, empty when nothing did.
    QString Problem;
};

// Reads fileName (a regular file of at most SizeLimit bytes). A missing
// file gives no routines and no problem; an unreadable one gives no
// routines and its reason.
TLoaded Load(const QString &fileName);
// Replaces fileName atomically; EInOutError when that fails (the old file
// then stays as it was).
void Save(const QString &fileName, const std::vector<TRoutine> &routines);

} // namespace RoutineFile
