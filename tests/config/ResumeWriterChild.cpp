// A child process for the crash test: writes the resume file of the
// program file given as its argument over and over until it is killed.
#include "config/DriveProbe.h"
#include "config/StopWatchConfig.h"
#include "core/StopWatchTypes.h"
#include "options/StopWatchOptions.h"

#include <QCoreApplication>

namespace {

class TFixedDisk : public IDriveProbe
{
public:
    TDriveInfo DriveOf(const QString &) const override
    {
        return {QStringLiteral("/"), TDriveKind::dkFixed};
    }
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    TStopWatchOptions options;
    TAppEnvironment environment;
    environment.ExecutablePath = QString::fromLocal8Bit(argv[1]);
    environment.DriveProbe = std::make_shared<TFixedDisk>();
    environment.DevTreePrefix = QString();
    const auto config = TAppConfig::Create<TStopWatchConfig>(true, options, environment);
    const TDateTime start = 45000.5;
    for (quint32 count = 1;; ++count)
        config->SaveTimerValues(wsRunning, tmCountUp, start, 0, count, SecondsToText(count));
}
