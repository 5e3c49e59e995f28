/*
 * Construction does all the work: it stops at once for English or C, otherwise installs the first
 * usable program catalogue from the folders, and only then tries Qt's own. Each translator is
 * owned here while the application merely refers to it, so the destructor unregisters them, in
 * reverse order of installation.
 */
#include "config/TranslationLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString ProgramCatalogue = QStringLiteral("vazivazor");

// The texts are written in English: nothing to load for it, nor for the
// C locale.
bool WantsSourceTexts(const QLocale &locale)
{
    const QStringList languages = locale.uiLanguages();
    if (languages.isEmpty())
        return true;
    // Only the most preferred language decides: German followed by English still loads a
    // translation.
    const QString first = languages.first();
    return first == QLatin1String("C") || first.startsWith(QLatin1String("en"));
}

} // namespace

QStringList TTranslationLoader::DefaultFolders()
{
    // applicationDirPath needs the application object to exist, so this must not be called before
    // it is created.
    const QString programDir = QCoreApplication::applicationDirPath();
    return {programDir + QStringLiteral("/translations"),
            QDir::cleanPath(programDir + QStringLiteral("/../share/vazivazor/translations")),
            QStringLiteral(VV_INSTALL_DATADIR "/vazivazor/translations")};
}

TTranslationLoader::TTranslationLoader(const QLocale &locale, const QStringList &folders)
{
    if (WantsSourceTexts(locale))
        return;
    for (const QString &folder : folders) {
        auto translator = std::make_unique<QTranslator>();
        // load() checks the file's structure and fails on a damaged one.
        if (translator->load(locale, ProgramCatalogue, QStringLiteral("_"), folder) &&
            !translator->isEmpty()) {
            // The path has to be read before the move, which leaves translator null.
            FLoadedFile = translator->filePath();
            FProgram = std::move(translator);
            QCoreApplication::installTranslator(FProgram.get());
            break;
        }
    }
    if (!FProgram)
        return; // English throughout, Qt's own dialogs too
    // Failure here is harmless to the program's texts: FQt stays null and the catalogue installed
    // above remains in use.
    auto qtTranslator = std::make_unique<QTranslator>();
    if (qtTranslator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        FQt = std::move(qtTranslator);
        QCoreApplication::installTranslator(FQt.get());
    }
}

TTranslationLoader::~TTranslationLoader()
{
    if (FQt)
        QCoreApplication::removeTranslator(FQt.get());
    if (FProgram)
        QCoreApplication::removeTranslator(FProgram.get());
}
