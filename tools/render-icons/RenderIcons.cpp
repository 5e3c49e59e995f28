// Draws the program's SVG pictures into PNG files at fixed sizes when the
// program is built, so that the running program shows them without loading
// the SVG renderer and its icon engine at every start.
//
// Usage: vv-render-icons OUTPUT_DIR SIZE[,SIZE...] FILE.svg...
// Writes OUTPUT_DIR/<name>-<size>.png for every file and size; exit status 1
// when a file cannot be read or written.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 4) {
        std::fputs("usage: vv-render-icons OUTPUT_DIR SIZE[,SIZE...] FILE.svg...\n", stderr);
        return 2;
    }
    // No display is needed to draw into an image.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    const QDir output(QString::fromLocal8Bit(argv[1]));
    QList<int> sizes;
    for (const QString &text : QString::fromLatin1(argv[2]).split(u',')) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0 || size > 1024) {
            std::fprintf(stderr, "vv-render-icons: not a size: %s\n", qPrintable(text));
            return 2;
        }
        sizes << size;
    }
    if (!output.exists() && !QDir().mkpath(output.path())) {
        std::fprintf(stderr, "vv-render-icons: cannot create %s\n", qPrintable(output.path()));
        return 1;
    }

    for (int i = 3; i < argc; ++i) {
        const QString file = QString::fromLocal8Bit(argv[i]);
        QSvgRenderer renderer(file);
        if (!renderer.isValid()) {
            std::fprintf(stderr, "vv-render-icons: cannot read %s\n", qPrintable(file));
            return 1;
        }
        for (const int size : sizes) {
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            renderer.render(&painter);
            painter.end();
            const QString target = output.filePath(
                QStringLiteral("%1-%2.png").arg(QFileInfo(file).completeBaseName()).arg(size));
            if (!image.save(target, "PNG")) {
                std::fprintf(stderr, "vv-render-icons: cannot write %s\n", qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}
