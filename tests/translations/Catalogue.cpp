/*
 * Reads a Qt Linguist file in one forward pass into a flat list of messages, and can turn such a
 * list into the English one that translates itself. A single message is filled piece by piece and
 * copied into the list once its translation is read, so the context name and the source have to
 * come before it in the file. Failures are put into Error instead of being thrown, so callers look
 * there before they trust Messages.
 */
#include "Catalogue.h"

#include <QFile>
#include <QXmlStreamReader>

TCatalogue ReadCatalogue(const QString &path)
{
    TCatalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        catalogue.Error = file.errorString();
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    TCatalogueMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        // A numerus message ends with its translation element.
        if (xml.isEndElement() && message.Numerus && xml.name() == QLatin1String("translation")) {
            catalogue.Messages.push_back(message);
            message.Numerus = false;
        }
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            catalogue.Language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TCatalogueMessage{};
            message.Context = context;
            message.Numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.Source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const auto type = xml.attributes().value(QLatin1String("type"));
            message.Finished = type != QLatin1String("unfinished") &&
                               type != QLatin1String("vanished") &&
                               type != QLatin1String("obsolete");
            // readElementText() also takes the closing tag, so the end-element check above does
            // not see a plain translation and it is stored here. A numerus one has child elements,
            // which the loop has to visit.
            if (!message.Numerus) {
                message.Translations = {xml.readElementText()};
                catalogue.Messages.push_back(message);
            }
        } else if (name == QLatin1String("numerusform")) {
            message.Translations << xml.readElementText();
        }
    }
    // A parse error also ends the loop; the messages read up to then stay in the list.
    if (xml.hasError())
        catalogue.Error = xml.errorString();
    return catalogue;
}

TCatalogue SourceCatalogue(const TCatalogue &any)
{
    TCatalogue source;
    source.Language = QStringLiteral("en");
    for (TCatalogueMessage message : any.Messages) {
        message.Finished = true;
        message.Translations = {message.Source};
        if (message.Numerus)
            message.Translations << message.Source; // English: one and other
        source.Messages.push_back(message);
    }
    return source;
}

int PluralFormsOf(const QString &language)
{
    // Qt's rules: English, German, Spanish one/other; French and Brazilian
    // Portuguese one (0 and 1)/other.
    const QString code = language.section(QLatin1Char('_'), 0, 0);
    // "pt_BR" is cut to "pt" and gives 2; a code outside this list gives 0.
    for (const char *twoForms : {"en", "de", "es", "fr", "pt", "it", "nl"}) {
        if (code == QLatin1String(twoForms))
            return 2;
    }
    return 0;
}
