// The floor for a Qt timer program: the least that any Qt 6 Widgets timer
// does -- one window whose label is refreshed every 250 ms, and a tray icon.
// The side-by-side measurement (scripts/bench-peers.sh) compares VaziVazor
// with it.

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

QString ElapsedText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1.%2:%3:%4")
        .arg(seconds / 86400)
        .arg(seconds / 3600 % 24, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);

    QLabel label;
    label.setWindowTitle(QStringLiteral("Floor"));
    label.setAlignment(Qt::AlignCenter);
    label.setFixedSize(368, 188);
    QFont font = label.font();
    font.setPointSize(32);
    font.setBold(true);
    label.setFont(font);

    QElapsedTimer elapsed;
    elapsed.start();
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout,
                     [&] { label.setText(ElapsedText(elapsed.elapsed())); });
    tick.start(250);
    label.setText(ElapsedText(0));

    QPixmap image(22, 22);
    image.fill(Qt::darkCyan);
    QSystemTrayIcon tray{QIcon(image)};
    tray.show();

    label.show();
    return app.exec();
}
