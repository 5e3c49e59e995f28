// Every shipped catalogue, and the English source, read as a reviewer of a
// translation would: every text translated, its place holders and its
// accelerator kept, every plural form present, the help texts whole (each
// option and command on its line, the paragraphs as in English) and within
// 80 columns.

#include "Catalogue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

struct TCatalogueCase
{
    std::string Name;
    QString Path; // empty: the English source
};

void PrintTo(const TCatalogueCase &which, std::ostream *out)
{
    *out << which.Name;
}

std::vector<TCatalogueCase> ShippedCatalogues()
{
    std::vector<TCatalogueCase> cases{{"en", QString()}};
    const QDir folder(QStringLiteral(VV_SOURCE_DIR "/data/translations"));
    for (const QString &file :
         folder.entryList({QStringLiteral("vazivazor_*.ts")}, QDir::Files, QDir::Name)) {
        cases.push_back({file.mid(10).chopped(3).toStdString(), folder.filePath(file)});
    }
    return cases;
}

TCatalogue Load(const TCatalogueCase &which)
{
    if (!which.Path.isEmpty())
        return ReadCatalogue(which.Path);
    // Any catalogue holds the English sources.
    return SourceCatalogue(ReadCatalogue(ShippedCatalogues().at(1).Path));
}

// The place holders of a text, sorted and without repeats ("%1 %2 %n").
std::string PlaceHolders(const QString &text, bool withCount = true)
{
    static const QRegularExpression placeHolder(QStringLiteral("%(?:L?[1-9][0-9]?|n)"));
    QStringList found;
    for (const auto &match : placeHolder.globalMatch(text)) {
        const QString name = match.captured().remove(QLatin1Char('L'));
        if (!found.contains(name) && (withCount || name != QLatin1String("%n")))
            found << name;
    }
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// An "&" that marks the next letter as the accelerator ("&&" is a plain "&").
int Accelerators(const QString &text)
{
    int count = 0;
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] != QLatin1Char('&'))
            continue;
        if (text[at + 1] == QLatin1Char('&'))
            ++at;
        else if (!text[at + 1].isSpace())
            ++count;
    }
    return count;
}

std::string Where(const TCatalogueMessage &message)
{
    return "[" + message.Context.toStdString() + "] \"" + message.Source.left(60).toStdString() +
           "\"";
}

bool IsHelpText(const TCatalogueMessage &message)
{
    return message.Source.count(QLatin1Char('\n')) >= 3;
}

// The options and commands a help text lists: the first word of each line
// indented by two blanks ("-countdown", "start-from", "--id"), and the number
// of blank lines between its paragraphs.
struct THelpOutline
{
    QStringList Entries;
    int Paragraphs = 0;
};

THelpOutline Outline(const QString &help)
{
    static const QRegularExpression entry(QStringLiteral("^  ([^ :]+)"));
    THelpOutline outline;
    for (const QString &line : help.split(QLatin1Char('\n'))) {
        const auto match = entry.match(line);
        if (match.hasMatch())
            outline.Entries << match.captured(1);
        else if (line.isEmpty())
            ++outline.Paragraphs;
    }
    return outline;
}

class CatalogueTest : public ::testing::TestWithParam<TCatalogueCase>
{
protected:
    void SetUp() override
    {
        Catalogue = Load(GetParam());
        ASSERT_TRUE(Catalogue.Error.isEmpty()) << Catalogue.Error.toStdString();
        ASSERT_FALSE(Catalogue.Messages.empty());
    }
    TCatalogue Catalogue;
};

} // namespace

TEST_P(CatalogueTest, EveryTextIsTranslatedWithItsPlaceHoldersAndAccelerator)
{
    for (const TCatalogueMessage &message : Catalogue.Messages) {
        EXPECT_TRUE(message.Finished) << Where(message) << " is not translated yet";
        for (const QString &translation : message.Translations) {
            EXPECT_FALSE(translation.isEmpty()) << Where(message);
            // A singular form may name the one thing in words ("une seconde").
            const bool withCount = !message.Numerus || translation != message.Translations.first();
            EXPECT_EQ(PlaceHolders(translation, withCount), PlaceHolders(message.Source, withCount))
                << Where(message) << " -> \"" << translation.toStdString() << "\": place holders";
            EXPECT_EQ(Accelerators(translation), Accelerators(message.Source))
                << Where(message) << " -> \"" << translation.toStdString() << "\": accelerator";
        }
    }
}

TEST_P(CatalogueTest, PluralTextsHaveEveryFormOfTheLanguage)
{
    const int forms = PluralFormsOf(Catalogue.Language);
    ASSERT_GT(forms, 0) << "no plural rule known for " << Catalogue.Language.toStdString();
    int numerus = 0;
    for (const TCatalogueMessage &message : Catalogue.Messages) {
        if (!message.Numerus)
            continue;
        ++numerus;
        EXPECT_TRUE(message.Source.contains(QLatin1String("%n"))) << Where(message);
        EXPECT_EQ(message.Translations.size(), forms) << Where(message);
    }
    EXPECT_GT(numerus, 0) << "counts are said with plural forms";
    // A count before the thing counted is a plural text ("%n min left").
    static const QRegularExpression countedNoun(
        QStringLiteral("%[1-9] (second|minute|hour|day|min\\b|s\\b)"));
    for (const TCatalogueMessage &message : Catalogue.Messages) {
        EXPECT_FALSE(countedNoun.match(message.Source).hasMatch())
            << Where(message) << " counts without plural forms (tr(…, nullptr, n) and %n)";
    }
}

TEST_P(CatalogueTest, HelpTextsListEveryLineWithinEightyColumns)
{
    int helpTexts = 0;
    for (const TCatalogueMessage &message : Catalogue.Messages) {
        if (!IsHelpText(message))
            continue;
        ++helpTexts;
        const THelpOutline english = Outline(message.Source);
        const QString &translation = message.Translations.first();
        const THelpOutline translated = Outline(translation);
        EXPECT_EQ(translated.Entries.join(QLatin1Char(' ')).toStdString(),
                  english.Entries.join(QLatin1Char(' ')).toStdString())
            << Where(message);
        EXPECT_EQ(translated.Paragraphs, english.Paragraphs) << Where(message);
        for (const QString &line : translation.split(QLatin1Char('\n'))) {
            EXPECT_LE(line.size(), 80) << Where(message) << ": \"" << line.toStdString() << "\"";
        }
    }
    // vazivazor --help, and vazivazorctl --help with its blocks for watch and the journal.
    EXPECT_GE(helpTexts, 2) << "vazivazor --help and vazivazorctl --help";
}

// The presets that come with the program are named in every language: each
// name of the shipped preset file is a text of the catalogue.
TEST_P(CatalogueTest, EveryShippedPresetNameIsTranslated)
{
    QFile presets(QStringLiteral(VV_SOURCE_DIR "/data/VaziVazor.presets"));
    ASSERT_TRUE(presets.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines =
        QString::fromLatin1(presets.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    for (const QString &line : lines) {
        const QString name = line.section(QLatin1Char(';'), 0, 0);
        const auto found = std::find_if(
            Catalogue.Messages.begin(), Catalogue.Messages.end(), [&](const TCatalogueMessage &m) {
                return m.Context == QLatin1String("ShippedPresetNames") && m.Source == name;
            });
        ASSERT_NE(found, Catalogue.Messages.end()) << name.toStdString() << " is no text";
        EXPECT_TRUE(found->Finished) << name.toStdString() << " is not translated yet";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, CatalogueTest, ::testing::ValuesIn(ShippedCatalogues()),
                         [](const auto &param) { return param.param.Name; });
