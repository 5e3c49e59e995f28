#pragma once

#include <QIconEngine>
#include <QList>
#include <QString>

// A picture drawn at fixed sizes when the program was built (the resource
// files "<stem>-<size>.png"): each size is read from the resources the first
// time it is asked for, and a size in between is scaled down from the next
// larger one. A start shows the program's pictures this way without loading
// the SVG renderer.
class TIconImageSet : public QIconEngine
{
public:
    // stem: the resource path without "-<size>.png", e.g.
    // ":/icons/images/vazivazor-start".
    explicit TIconImageSet(QString stem);

    // The sizes drawn at build time, smallest first (also in the build's
    // VV_UI_ICON_SIZES).
    static const QList<int> &Sizes();
    // The drawn size a picture of this many pixels is made from.
    static int SourceSizeFor(int pixels);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

private:
    QString FStem;
};
