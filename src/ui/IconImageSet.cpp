/*
 * Makes icon pictures from PNG files: the wanted side picks a source size, the file is read and
 * scaled to the exact square, and the result goes into Qt's shared pixmap cache. paint and
 * scaledPixmap both end in pixmap, which counts in device pixels; scaledPixmap converts to them
 * from logical sizes. An engine holds only its stem, so clones find the same cached pictures.
 */
#include "ui/IconImageSet.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

TIconImageSet::TIconImageSet(QString stem) : FStem(std::move(stem)) {}

const QList<int> &TIconImageSet::Sizes()
{
    static const QList<int> sizes{16, 22, 24, 32, 48, 64, 128};
    return sizes;
}

// Takes the first size that is not smaller, so pictures are shrunk and not enlarged: 30 gives 32,
// and 33 gives 48. This needs Sizes() in ascending order. Beyond 128 the largest is taken and
// scaled up.
int TIconImageSet::SourceSizeFor(int pixels)
{
    for (const int size : Sizes())
        if (size >= pixels)
            return size;
    return Sizes().last();
}

QSize TIconImageSet::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // The pictures are square and scale to any size.
    const int side = std::min(size.width(), size.height());
    return {side, side};
}

QPixmap TIconImageSet::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    const QSize wanted = actualSize(size, mode, state);
    if (wanted.isEmpty())
        return {};
    const int source = SourceSizeFor(wanted.width());
    // The state is left out of the key because On and Off give the same picture. The side and not
    // the source size is in it, as 30 and 32 share a file but not a result.
    const QString cacheKey = QStringLiteral("vv-icon:%1:%2:%3")
                                 .arg(FStem)
                                 .arg(wanted.width())
                                 .arg(static_cast<int>(mode));
    QPixmap result;
    if (QPixmapCache::find(cacheKey, &result))
        return result;

    // Read as PNG and nothing else: guessing the format would load every
    // image plugin Qt has (the SVG one among them).
    QImageReader reader(QStringLiteral("%1-%2.png").arg(FStem).arg(source), "png");
    reader.setAutoDetectImageFormat(false);
    result = QPixmap::fromImage(reader.read());
    // A picture that could not be read is returned null and not cached, so the next call tries the
    // file again.
    if (result.isNull())
        return result;
    if (result.size() != wanted)
        result = result.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Disabled and selected pictures as the style draws them for any icon.
    if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
        if (!generated.isNull())
            result = generated;
    }
    QPixmapCache::insert(cacheKey, result);
    return result;
}

QPixmap TIconImageSet::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                    qreal scale)
{
    // A size of 32 x 32 at scale 1.5 asks for 48 pixels; the ratio set below makes Qt lay them out
    // as 32 again.
    const QSize pixels(qRound(size.width() * scale), qRound(size.height() * scale));
    QPixmap result = pixmap(pixels, mode, state);
    result.setDevicePixelRatio(scale);
    return result;
}

void TIconImageSet::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                          QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
    const QPixmap picture = scaledPixmap(rect.size(), mode, state, scale);
    if (!picture.isNull())
        painter->drawPixmap(rect, picture);
}

QList<QSize> TIconImageSet::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int size : Sizes())
        sizes << QSize(size, size);
    return sizes;
}

QString TIconImageSet::key() const
{
    return QStringLiteral("VaziVazorIconImageSet");
}

QIconEngine *TIconImageSet::clone() const
{
    return new TIconImageSet(FStem);
}

bool TIconImageSet::isNull()
{
    return false;
}
