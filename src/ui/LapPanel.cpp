/*
 * Keeps a lap list, the rows that show it and the file that holds it in step with one another. A
 * new lap goes into FLaps first, then to the top of the rows, then to the file; clearing and
 * restoring change FLaps and build the rows anew. FFileInStep carries over from call to call
 * whether the file can take one appended lap. SetFileName has to come before the calls that are to
 * reach the file: with an empty name nothing is loaded, written or erased.
 */
#include "ui/LapPanel.h"

#include "config/LapFile.h"
#include "core/StopWatchTypes.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

TLapPanel::TLapPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlLaps"));
    lbFull = new QLabel(FullMessage(), this);
    lbFull->setObjectName(QStringLiteral("lbLapsFull"));
    lbFull->setWordWrap(true);
    lbFull->setVisible(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lbFull);
    setVisible(false);
}

// The list is made with the first lap: most counts have none, and a start
// then neither builds nor loads the item views.
QTreeWidget *TLapPanel::List()
{
    if (lvLaps)
        return lvLaps;
    lvLaps = new QTreeWidget(this);
    lvLaps->setObjectName(QStringLiteral("lvLaps"));
    lvLaps->setColumnCount(3);
    lvLaps->setHeaderLabels({tr("Lap"), tr("Split"), tr("Lap time")});
    lvLaps->setRootIsDecorated(false);
    lvLaps->setUniformRowHeights(true);
    lvLaps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvLaps->header()->setStretchLastSection(true);
    lvLaps->header()->setSectionResizeMode(QHeaderView::Stretch);
    // Above lbFull, which is already in the layout; the cast holds because the constructor makes
    // that layout a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, lvLaps);
    return lvLaps;
}

QString TLapPanel::FullMessage()
{
    return tr("The lap list is full: VaziVazor keeps at most %1 laps of a count.")
        .arg(TLapList::MaxLaps);
}

void TLapPanel::SetFileName(const QString &path, bool writable)
{
    FFileName = path;
    FWritable = writable;
    // Nothing is known of the new file yet, so the next lap is written with all the others.
    FFileInStep = false;
}

bool TLapPanel::Record(quint32 split)
{
    if (!FLaps.Record(split)) {
        lbFull->setVisible(true);
        return false;
    }
    // On show before it is saved, so a write that raises leaves the lap in the rows too.
    ShowNewestLap();
    SaveNewestLap();
    return true;
}

void TLapPanel::Clear()
{
    // Asked before the laps go: with none there were no rows to redraw, and LapsChanged is not
    // sent.
    const bool had = !FLaps.IsEmpty();
    FLaps.Clear();
    ForgetFile();
    if (had)
        ShowLaps();
}

void TLapPanel::ForgetFile()
{
    if (FWritable && !FFileName.isEmpty())
        LapFile::Erase(FFileName);
    // Erased: the laps on show are no longer in it.
    FFileInStep = FLaps.IsEmpty() && !QFile::exists(FFileName);
}

bool TLapPanel::RestoreSaved()
{
    FFileInStep = !FFileName.isEmpty() && LapFile::Load(FFileName, FLaps);
    if (!FFileInStep)
        FLaps.Clear();
    ShowLaps();
    return !FLaps.IsEmpty();
}

void TLapPanel::CopyToClipboard() const
{
    if (!FLaps.IsEmpty())
        QGuiApplication::clipboard()->setText(FLaps.ToTabSeparatedText());
}

QTreeWidgetItem *TLapPanel::NewRow(int index, const TLap &lap)
{
    return new QTreeWidgetItem(
        {QString::number(index + 1), SecondsToText(lap.Split), SecondsToText(lap.LapTime)});
}

void TLapPanel::ShowLaps()
{
    // No list is made for no laps.
    if (lvLaps || !FLaps.IsEmpty()) {
        QList<QTreeWidgetItem *> items;
        items.reserve(FLaps.Count());
        // Newest first: three laps give the indexes 2, 1, 0, which NewRow numbers 3, 2, 1.
        for (int i = FLaps.Count() - 1; i >= 0; --i)
            items << NewRow(i, FLaps.At(i));
        List()->clear();
        List()->addTopLevelItems(items);
    }
    lbFull->setVisible(IsFull());
    emit LapsChanged();
    ShowVisibility();
}

// The newest lap goes on top of the rows already shown.
void TLapPanel::ShowNewestLap()
{
    const int newest = FLaps.Count() - 1;
    List()->insertTopLevelItem(0, NewRow(newest, FLaps.At(newest)));
    emit LapsChanged();
    ShowVisibility();
}

void TLapPanel::ShowVisibility()
{
    const bool visible = !FLaps.IsEmpty();
    // Asked relative to the parent: in a window that is itself hidden the panel still counts as
    // shown, and no false change is signalled.
    if (visible != isVisibleTo(parentWidget())) {
        setVisible(visible);
        emit VisibilityChanged(visible);
    }
}

void TLapPanel::SaveNewestLap()
{
    if (!FWritable || FFileName.isEmpty())
        return;
    const bool inStep = FFileInStep;
    FFileInStep = false; // until the write below is done
    if (inStep)
        LapFile::Append(FFileName, FLaps.At(FLaps.Count() - 1).Split);
    else
        LapFile::Save(FFileName, FLaps);
    FFileInStep = true;
}
