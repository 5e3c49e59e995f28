/*
 * Keeps a last-in, first-out stack in a string list: Push appends at the end, and Peek and Pop
 * read there after a shared check for emptiness.
 */
#include "options/StringStack.h"

#include "core/Exceptions.h"
#include "options/LocalizeMessage.h"

void TStringStack::Push(const QString &str)
{
    FList.append(str);
}

QString TStringStack::Peek() const
{
    CheckNotEmpty();
    return FList.constLast();
}

QString TStringStack::Pop()
{
    // Must come first: takeLast needs a non-empty list.
    CheckNotEmpty();
    return FList.takeLast();
}

void TStringStack::Clear()
{
    FList.clear();
}

int TStringStack::Count() const
{
    return int(FList.size());
}

bool TStringStack::IsEmpty() const
{
    return FList.isEmpty();
}

void TStringStack::CheckNotEmpty() const
{
    if (FList.isEmpty())
        throw EGFException(LocalizeMessage(QStringLiteral("Stack is empty.")));
}
