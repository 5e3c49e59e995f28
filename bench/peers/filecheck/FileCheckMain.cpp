// vv-filecheck: checks the files in the program's configuration folder after
// a crash or a race (scripts/robustness-*.sh), and writes seed options files.
//
//   vv-filecheck check CONFIG_DIR
//       one line per file: "<file>: ok|missing|BROKEN <detail>";
//       exit status 1 when a file is broken.
//   vv-filecheck seed-options FILE [Key=Value...]
//       an options file with every option at its default, then the values.

#include "ConfigFileChecks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

bool Report(const char *name, const TFileCheck &check)
{
    static const char *const results[] = {"missing", "ok", "BROKEN"};
    std::printf("%s: %s%s%s\n", name, results[check.Result], check.Detail.isEmpty() ? "" : " ",
                check.Detail.toLocal8Bit().constData());
    return check.Result != TFileCheck::fcBroken;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() >= 2 && arguments.at(0) == QStringLiteral("check")) {
        const QDir dir(arguments.at(1));
        bool good = true;
        good &= Report("options",
                       CheckOptionsFile(dir.filePath(QStringLiteral("vazivazor-config.ini"))));
        good &= Report("resume", CheckResumeFile(dir.filePath(QStringLiteral("VaziVazor.resume"))));
        good &=
            Report("presets", CheckPresetFile(dir.filePath(QStringLiteral("VaziVazor.presets"))));
        good &= Report("formstate",
                       CheckFormStateFile(dir.filePath(QStringLiteral("VaziVazor-formstate.ini"))));
        return good ? 0 : 1;
    }
    if (arguments.size() >= 2 && arguments.at(0) == QStringLiteral("seed-options")) {
        QString error;
        QDir().mkpath(QFileInfo(arguments.at(1)).absolutePath());
        if (!WriteSeedOptionsFile(arguments.at(1), arguments.mid(2), error)) {
            std::fprintf(stderr, "vv-filecheck: %s\n", error.toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "usage: vv-filecheck check CONFIG_DIR\n"
                         "       vv-filecheck seed-options FILE [Key=Value...]\n");
    return 2;
}
