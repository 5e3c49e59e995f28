// The stop balloon's clock time in every shipped language and in English:
// no time zone, and nothing left of the brackets or blanks around it.

#include "ui/ClockTimeFormat.h"

#include <QTime>
#include <gtest/gtest.h>

TEST(ClockTimeFormatTest, DropsTheTimeZoneWithItsBracketsInEveryShippedLanguage)
{
    const QTime time(14, 5, 9);
    for (const char *name : {"en_US", "en_GB", "de_DE", "fr_FR", "es_ES", "pt_BR"}) {
        const QLocale locale(QString::fromLatin1(name));
        const QString format = ClockTimeFormat(locale);
        const QString shown = locale.toString(time, format);
        EXPECT_FALSE(format.contains(QLatin1Char('t'))) << name << ": " << format.toStdString();
        EXPECT_FALSE(shown.contains(QLatin1Char('('))) << name << ": " << shown.toStdString();
        EXPECT_EQ(shown, shown.trimmed()) << name;
        EXPECT_TRUE(shown.contains(QLatin1String("05:09"))) << name << ": " << shown.toStdString();
    }
}
