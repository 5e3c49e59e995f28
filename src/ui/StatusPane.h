#pragma once

#include <QLabel>

// One pane of the status bar: a fixed label followed by a caption, shown as
// one line ("State:  Running").
class TStatusPane : public QLabel
{
    Q_OBJECT

public:
    explicit TStatusPane(const QString &label = QString(), QWidget *parent = nullptr);

    QString Label() const { return FLabel; }
    void SetLabel(const QString &label);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &caption);

signals:
    // Right mouse button on the pane, at this global position.
    void ContextMenuRequested(const QPoint &globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void UpdateText();

    QString FLabel;
    QString FCaption;
};
