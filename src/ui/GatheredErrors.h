#pragma once

#include <QStringList>
#include <functional>

// Errors of steps that belong together, such as the saves when the window
// closes, told in one error box: a full disk fails every save, and the
// user hears of it once, not once per file.
class TGatheredErrors
{
public:
    // Runs work; an error it raises is kept (each distinct message once).
    // False when it raised one.
    bool Run(const std::function<void()> &work);

    bool IsEmpty() const { return FMessages.isEmpty(); }
    // The messages in the order met, a blank line between them.
    QString Message() const;

private:
    void Add(const QString &message);

    QStringList FMessages;
};
