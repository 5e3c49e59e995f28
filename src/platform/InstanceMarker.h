#pragma once

#include <QString>

// Lets other tools see that the program runs: every instance holds a shared
// lock (flock) on the file "MirrowenStopWatchMutex.lock" in the user's
// runtime folder ($XDG_RUNTIME_DIR, else /tmp/<uid>) for its whole life.
// A tool tests for a running program by trying an exclusive lock, e.g.
//     flock --nonblock --exclusive "$XDG_RUNTIME_DIR/MirrowenStopWatchMutex.lock" true
// which fails while any instance runs. Nothing in the program tests the
// marker: a second instance starts like the first.
class InstanceMarker
{
public:
    // folder: where the lock file lies; empty gives the user's runtime folder.
    explicit InstanceMarker(const QString &folder = {});
    ~InstanceMarker();
    InstanceMarker(const InstanceMarker &) = delete;
    InstanceMarker &operator=(const InstanceMarker &) = delete;

    // False when the marker could not be set up (no usable folder); the
    // program runs on without it.
    bool IsHeld() const { return FDescriptor >= 0; }
    const QString &FilePath() const { return FFilePath; }

    // Whether any process holds the marker file at filePath.
    static bool IsHeldByAnyProcess(const QString &filePath);

    // $XDG_RUNTIME_DIR when it is an absolute folder, else /tmp/<uid>
    // (created private to the user when missing). Empty when neither can be
    // used safely.
    static QString RuntimeFolder();

    static constexpr char MarkerName[] = "MirrowenStopWatchMutex";

private:
    QString FFilePath;
    int FDescriptor = -1;
};
