/*
 * Runs pieces of work so that one failing with an exception does not stop the next, and gathers
 * their messages into one text.
 */
#include "ui/GatheredErrors.h"

#include "core/Exceptions.h"

bool TGatheredErrors::Run(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const Exception &error) {
        Add(error.Message());
    } catch (const std::exception &error) {
        Add(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

QString TGatheredErrors::Message() const
{
    return FMessages.join(QStringLiteral("\n\n"));
}

void TGatheredErrors::Add(const QString &message)
{
    // The same failure met several times is told once.
    if (!FMessages.contains(message))
        FMessages.append(message);
}
