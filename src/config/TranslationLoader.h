#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QTranslator;

// Puts the program's texts into the user's language: finds the program's
// translation for the locale's languages (in their order of preference) in
// the translation folders and installs it into the application, with Qt's
// own translation of its dialogs where the system has one. English needs no
// translation and costs nothing; a language without a translation, or a
// translation file that cannot be read (missing, truncated, not a
// translation at all), leaves the texts in English. The translations are
// removed again when the object goes.
class TTranslationLoader
{
public:
    // The folders searched, in order: translations/ beside the program (a
    // build tree), ../share/vazivazor/translations from the program's
    // folder (an installation under any prefix), then the installation
    // prefix the program was built for.
    static QStringList DefaultFolders();

    explicit TTranslationLoader(const QLocale &locale = QLocale::system(),
                                const QStringList &folders = DefaultFolders());
    ~TTranslationLoader();

    TTranslationLoader(const TTranslationLoader &) = delete;
    TTranslationLoader &operator=(const TTranslationLoader &) = delete;

    // The translation file in use; empty while the texts are English.
    const QString &LoadedFile() const { return FLoadedFile; }

private:
    std::unique_ptr<QTranslator> FProgram;
    std::unique_ptr<QTranslator> FQt;
    QString FLoadedFile;
};
