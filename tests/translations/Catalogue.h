#pragma once

// A Qt Linguist catalogue (.ts) as a list of messages: the English source
// and its translation, one text per plural form for numerus messages. The
// English source itself reads as a catalogue whose translations are its
// sources, so that the same checks run over it.

#include <QString>
#include <QStringList>
#include <vector>

struct TCatalogueMessage
{
    QString Context;
    QString Source;
    bool Numerus = false;
    bool Finished = true;
    QStringList Translations; // one, or one per plural form
};

struct TCatalogue
{
    QString Language; // as the file names it: de_DE, pt_BR, …; "en" for the source
    std::vector<TCatalogueMessage> Messages;
    QString Error; // empty when the file was read whole
};

TCatalogue ReadCatalogue(const QString &path);
// The English source of a catalogue: every message translated by itself.
TCatalogue SourceCatalogue(const TCatalogue &any);
// How many plural forms Qt's rules give the language (0: unknown here).
int PluralFormsOf(const QString &language);
