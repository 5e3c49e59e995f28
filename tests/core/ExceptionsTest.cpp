/*
 * Checks that exceptions carry their message and are told apart by type, and that long text is
 * shortened for quoting without splitting a character.
 */
#include "core/Exceptions.h"

#include "core/MessageText.h"

#include <gtest/gtest.h>

TEST(Exceptions, StopWatchErrorIsDistinctFromGeneralError)
{
    try {
        throw EStopWatchError(QStringLiteral("Cannot set hours value to 24"));
    } catch (const EGFException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Cannot set hours value to 24"));
        EXPECT_STREQ(e.what(), "Cannot set hours value to 24");
    }
    bool caughtAsStopWatchError = false;
    try {
        // Handlers are tried in order, so the flag stays false only if a plain Exception does not
        // match the narrower type.
        throw Exception(QStringLiteral("general"));
    } catch (const EStopWatchError &) {
        caughtAsStopWatchError = true;
    } catch (const Exception &) {
    }
    EXPECT_FALSE(caughtAsStopWatchError);
}

TEST(Exceptions, QuotedTextIsCutAfter200Characters)
{
    const QString ellipsis(QChar(0x2026));
    const QString smile = QStringLiteral("\U0001F600"); // two UTF-16 units
    struct TCase
    {
        const char *Name;
        QString Text;
        QString Quoted;
    };
    // In PairAcrossTheCut the emoji fills units 200 and 201, so it is dropped whole and 199
    // letters remain. In PairBeforeTheCut it ends at unit 200 and stays.
    const TCase cases[] = {
        {"Empty", QString(), QString()},
        {"Short", QStringLiteral("abc"), QStringLiteral("abc")},
        {"AtTheLimit", QString(200, u'a'), QString(200, u'a')},
        {"OneOver", QString(201, u'a'), QString(200, u'a') + ellipsis},
        {"PairAcrossTheCut", QString(199, u'a') + smile + u'b', QString(199, u'a') + ellipsis},
        {"PairBeforeTheCut", QString(198, u'a') + smile + u'b',
         QString(198, u'a') + smile + ellipsis},
    };
    for (const TCase &row : cases)
        EXPECT_EQ(QuotedExcerpt(row.Text), row.Quoted) << row.Name;
}
