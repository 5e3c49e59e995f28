/*
 * Checks the program's pictures by drawing them to plain pixel images and looking at the result.
 * Most tests go through one helper that asks an icon for a size and converts it to a fixed format,
 * so that pictures can be compared pixel by pixel with each other or with a direct SVG rendering.
 * One test covers the mapping from watch state to tray picture, and the last writes PNG files for
 * a person to look at. The tests share no changing state and can run in any order.
 */
#include "ui/TrayImages.h"

#include "ui/IconImageSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

namespace {

// The preview sheet gives each of these sizes a row of its own and keeps its fourth row for a
// larger picture, so a further size here needs a taller panel there.
const int RenderSizes[] = {16, 22, 32};

// The conversion at the end matters for comparisons: images in different formats do not compare
// equal even when they look the same.
QImage Render(TMainImage image, int size)
{
    return MainImage(image)
        .pixmap(QSize(size, size))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

// Counts pixels with an alpha above 200 of 255, which leaves out the faint pixels of smoothed
// edges.
int OpaquePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 200)
                ++count;
        }
    }
    return count;
}

TEST(TrayImagesTest, EveryImageIsAValidSvgThatFillsItsSquare)
{
    for (int i = 0; i < MainImageCount; ++i) {
        const auto image = static_cast<TMainImage>(i);
        SCOPED_TRACE(MainImagePath(image).toStdString());
        ASSERT_TRUE(QFile::exists(MainImagePath(image)));
        QSvgRenderer renderer(MainImagePath(image));
        EXPECT_TRUE(renderer.isValid());
        for (const int size : RenderSizes) {
            const QImage picture = Render(image, size);
            // Fatal, because the shares below are worked out from the size asked for.
            ASSERT_EQ(picture.size(), QSize(size, size));
            // A clear icon covers a good part of its square, but not all of it.
            const int area = size * size;
            // At 16 pixels the area is 256, and whole-number division gives limits of 76 and 243,
            // so 77 to 242 opaque pixels pass.
            EXPECT_GT(OpaquePixels(picture), area * 30 / 100) << size << " px";
            EXPECT_LT(OpaquePixels(picture), area * 95 / 100) << size << " px";
        }
    }
}

// The pictures the program shows were drawn from the SVG files when it was
// built: at each drawn size they are the SVG's own rendering, in between
// they are scaled to the size asked for, and a disabled one is greyed.
TEST(TrayImagesTest, TheBuiltPicturesAreTheSvgDrawnAtEachSize)
{
    for (int i = 0; i < MainImageCount; ++i) {
        const auto image = static_cast<TMainImage>(i);
        SCOPED_TRACE(MainImagePath(image).toStdString());
        QSvgRenderer renderer(MainImagePath(image));
        for (const int size : TIconImageSet::Sizes()) {
            QImage expected(size, size, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so it has to be cleared before the SVG is drawn
            // over it.
            expected.fill(Qt::transparent);
            QPainter painter(&expected);
            renderer.render(&painter);
            // The painter must let go of the image before its pixels are read.
            painter.end();
            EXPECT_EQ(Render(image, size), expected.convertToFormat(QImage::Format_ARGB32))
                << size << " px";
        }
        // An icon may hand back a smaller pixmap than asked for when it has no picture that large,
        // so the exact size is checked on both sides of the drawn ones.
        for (const int size : {12, 20, 40, 96, 200})
            EXPECT_EQ(MainImage(image).pixmap(QSize(size, size)).size(), QSize(size, size));
        EXPECT_NE(MainImage(image).pixmap(QSize(22, 22), QIcon::Disabled).toImage(),
                  MainImage(image).pixmap(QSize(22, 22)).toImage());
        EXPECT_EQ(MainImage(image).availableSizes().size(), TIconImageSet::Sizes().size());
    }
}

TEST(TrayImagesTest, ImagesCanBeToldApartAtTraySize)
{
    for (int a = 0; a < MainImageCount; ++a) {
        // Starting at a + 1 compares each pair once and never a picture with itself.
        for (int b = a + 1; b < MainImageCount; ++b) {
            EXPECT_NE(Render(static_cast<TMainImage>(a), 16),
                      Render(static_cast<TMainImage>(b), 16))
                << MainImagePath(static_cast<TMainImage>(a)).toStdString() << " vs "
                << MainImagePath(static_cast<TMainImage>(b)).toStdString();
        }
    }
}

TEST(TrayImagesTest, TrayFollowsTheState)
{
    struct TRow
    {
        TWatchState State;
        int ListIndex;
        TMainImage Picture;
    };
    // Paused and suspended share list index 2 but have different pictures, so the index alone does
    // not tell these two states apart.
    const TRow rows[] = {
        {wsIdle, 0, miIdle},
        {wsRunning, 1, miStart},
        {wsPaused, 2, miPause},
        {wsSuspended, 2, miSuspended},
    };
    for (const TRow &row : rows) {
        SCOPED_TRACE(WatchStateToStr(row.State).toStdString());
        EXPECT_EQ(TrayImageIndexFor(row.State), row.ListIndex);
        EXPECT_EQ(TrayImageFor(row.State), row.Picture);
        EXPECT_FALSE(TrayIconFor(row.State).isNull());
    }
    EXPECT_FALSE(ApplicationIcon().isNull());
    // Valid images run from 0 to MainImageCount - 1; the first value past them must give an empty
    // path.
    EXPECT_TRUE(MainImagePath(static_cast<TMainImage>(MainImageCount)).isEmpty());
}

// Writes every image at 16, 22 and 32 pixels, and one sheet of all of them
// on a light and a dark panel, into <build>/tray-images for a look by eye.
TEST(TrayImagesTest, RendersPreviewSheet)
{
    const QString folder = QStringLiteral(VV_BINARY_DIR "/tray-images");
    // mkpath also succeeds when the folder is already there, so repeated runs work.
    ASSERT_TRUE(QDir().mkpath(folder));
    const int cell = 40;
    // One column per image and two panels of four 40-pixel rows, 320 pixels high: rows 0 to 3 are
    // light, rows 4 to 7 dark.
    QImage sheet(cell * MainImageCount, cell * 2 * 4, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.fillRect(0, cell * 4, sheet.width(), cell * 4, QColor(0x2d, 0x2d, 0x2d));
    for (int i = 0; i < MainImageCount; ++i) {
        const auto image = static_cast<TMainImage>(i);
        const QString base = QFileInfo(MainImagePath(image)).baseName();
        int row = 0;
        for (const int size : RenderSizes) {
            const QImage picture = Render(image, size);
            EXPECT_TRUE(picture.save(QStringLiteral("%1/%2-%3.png").arg(folder, base).arg(size)));
            for (const int panel : {0, 4}) {
                // Centres the picture in its cell: a 16-pixel one gets a margin of (40 - 16) / 2 =
                // 12 pixels.
                painter.drawImage(i * cell + (cell - size) / 2,
                                  (panel + row) * cell + (cell - size) / 2, picture);
            }
            ++row;
        }
        // At 36 pixels the picture leaves a margin of 2 in its cell; it fills the last row of each
        // panel.
        const QImage large = Render(image, 36);
        painter.drawImage(i * cell + 2, 3 * cell + 2, large);
        painter.drawImage(i * cell + 2, 7 * cell + 2, large);
    }
    painter.end();
    EXPECT_TRUE(sheet.save(folder + QStringLiteral("/sheet.png")));
    // The same, each pixel as a 4 x 4 block, to judge the small sizes.
    EXPECT_TRUE(sheet.scaled(sheet.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .save(folder + QStringLiteral("/sheet-x4.png")));
    EXPECT_TRUE(Render(miApplication, 256).save(folder + QStringLiteral("/vazivazor-256.png")));
}

} // namespace
