// Arbitrary bytes as master.config beside the program, read by the
// application configuration: it must never crash, and a file can only set
// the switches that the master file knows.
#include "config/AppConfig.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

class TFixedDisk : public IDriveProbe
{
public:
    TDriveInfo DriveOf(const QString &) const override
    {
        return {QStringLiteral("/"), TDriveKind::dkFixed};
    }
};

class TFuzzConfig : public TAppConfig
{
public:
    using TAppConfig::TAppConfig;

    void ReadMaster()
    {
        SetDefaults();
        ReadMasterConfig();
    }
};

struct TFixture
{
    TFixture()
    {
        TAppEnvironment environment;
        environment.ExecutablePath = Dir.path() + QStringLiteral("/vazivazor");
        environment.DriveProbe = std::make_shared<TFixedDisk>();
        environment.DevTreePrefix = QString();
        Config = TAppConfig::Create<TFuzzConfig>(false, environment);
    }

    QTemporaryDir Dir;
    std::unique_ptr<TFuzzConfig> Config;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static TFixture fixture;
    QFile file(fixture.Config->MasterConfigFilename());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();

    fixture.Config->ReadMaster();
    // The locations follow from the switches alone.
    const QString configDir = fixture.Config->EffectiveConfigDir();
    if (!configDir.endsWith(QLatin1String("/config/")))
        std::abort();
    if (fixture.Config->UsingLocalConfigDir() !=
        (fixture.Config->OptPortableMode() || fixture.Config->OptDevMode()))
        std::abort();
    return 0;
}
