#include "ui/LapPanel.h"

#include "config/LapFile.h"
#include "core/StopWatchTypes.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

TLapPanel::TLapPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnlLaps"));
    lvLaps = new QTreeWidget(this);
    lvLaps->setObjectName(QStringLiteral("lvLaps"));
    lvLaps->setColumnCount(3);
    lvLaps->setHeaderLabels({tr("Lap"), tr("Split"), tr("Lap time")});
    lvLaps->setRootIsDecorated(false);
    lvLaps->setUniformRowHeights(true);
    lvLaps->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvLaps->header()->setStretchLastSection(true);
    lvLaps->header()->setSectionResizeMode(QHeaderView::Stretch);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lvLaps);
    setVisible(false);
}

void TLapPanel::SetFileName(const QString &path, bool writable)
{
    FFileName = path;
    FWritable = writable;
}

void TLapPanel::Record(quint32 split)
{
    if (!FLaps.Record(split))
        return;
    ShowLaps();
    Save();
}

void TLapPanel::Clear()
{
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
}

bool TLapPanel::RestoreSaved()
{
    if (FFileName.isEmpty() || !LapFile::Load(FFileName, FLaps))
        FLaps.Clear();
    ShowLaps();
    return !FLaps.IsEmpty();
}

void TLapPanel::CopyToClipboard() const
{
    if (!FLaps.IsEmpty())
        QGuiApplication::clipboard()->setText(FLaps.ToTabSeparatedText());
}

void TLapPanel::ShowLaps()
{
    lvLaps->clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(FLaps.Count());
    for (int i = FLaps.Count() - 1; i >= 0; --i) {
        const TLap &lap = FLaps.At(i);
        items << new QTreeWidgetItem(
            {QString::number(i + 1), SecondsToText(lap.Split), SecondsToText(lap.LapTime)});
    }
    lvLaps->addTopLevelItems(items);
    emit LapsChanged();
    const bool visible = !FLaps.IsEmpty();
    if (visible != isVisibleTo(parentWidget())) {
        setVisible(visible);
        emit VisibilityChanged(visible);
    }
}

void TLapPanel::Save()
{
    if (FWritable && !FFileName.isEmpty())
        LapFile::Save(FFileName, FLaps);
}
