#pragma once

#include "config/DriveProbe.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// What the configuration learns from the process that runs it. The program
// passes only its arguments, TAppEnvironment{.Arguments = arguments}, and
// leaves the rest at the defaults; tests set the other members to describe
// another program file or another medium.
struct TAppEnvironment
{
    // The command-line arguments in order, the program name excluded.
    QStringList Arguments = {};
    // The program file; empty means the running program (/proc/self/exe).
    QString ExecutablePath = {};
    // Where drive kinds come from; null means this machine's mount table.
    std::shared_ptr<const IDriveProbe> DriveProbe = {};
    // The folder that marks a development tree; nothing means the prefix the
    // program was built with (VV_DEV_TREE_PREFIX), empty means none.
    std::optional<QString> DevTreePrefix = {};
};
