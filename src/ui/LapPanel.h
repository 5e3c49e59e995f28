#pragma once

#include "core/LapList.h"

#include <QWidget>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// The laps of a count-up under the read-outs: a list of lap number, split
// and lap time, newest first, shown only while there are laps. It keeps
// the laps (TLapList) and their file beside the resume file, so that a
// resumed count gets its laps back.
class TLapPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TLapPanel(QWidget *parent = nullptr);

    // Where the laps are kept; with writable false nothing is written.
    void SetFileName(const QString &path, bool writable);

    // Records a lap at split, adds it to the file and to the top of the list;
    // a lap costs the same however many there are. False (nothing recorded)
    // when the list is full, which the panel then says under the list.
    // Raises EInOutError when the file cannot be written (the lap is kept,
    // and the next lap writes the whole file).
    bool Record(quint32 split);
    bool IsFull() const { return FLaps.Count() >= TLapList::MaxLaps; }
    // "The list is full ...", translated.
    static QString FullMessage();
    // No laps: the list hides and the file goes (a new count).
    void Clear();
    // The count has ended: the file goes, the list stays on show.
    void ForgetFile();
    // Takes the laps of the file (a resumed count); answers whether any.
    bool RestoreSaved();

    // The laps as tab-separated text on the clipboard.
    void CopyToClipboard() const;

    const TLapList &Laps() const { return FLaps; }

signals:
    // The list was shown or hidden: the window changes its height.
    void VisibilityChanged(bool visible);
    // A lap was recorded, or the laps were cleared or restored.
    void LapsChanged();

private:
    QTreeWidget *List();
    void ShowLaps();
    void ShowNewestLap();
    void ShowVisibility();
    void SaveNewestLap();

    static QTreeWidgetItem *NewRow(int index, const TLap &lap);

    TLapList FLaps;
    QString FFileName;
    bool FWritable = false;
    // The file holds exactly the laps before the newest, so the newest can
    // be appended; otherwise it is written whole.
    bool FFileInStep = false;
    QTreeWidget *lvLaps = nullptr;
    QLabel *lbFull = nullptr;
};
