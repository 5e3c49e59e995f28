/*
 * Hands each message back as it came, without translating it.
 */
#include "options/LocalizeMessage.h"

QString LocalizeMessage(const QString &text)
{
    return text;
}
