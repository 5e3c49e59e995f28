#pragma once

#include <QString>
#include <QStringList>

// A stack of strings; the last entry of the list is the top.
class TStringStack
{
public:
    void Push(const QString &str);

    // The top string; EGFException "Stack is empty." when there is none.
    QString Peek() const;

    // The top string, removed; EGFException "Stack is empty." when there is none.
    QString Pop();

    void Clear();
    int Count() const;
    bool IsEmpty() const;

private:
    void CheckNotEmpty() const;

    QStringList FList;
};
