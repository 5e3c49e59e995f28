#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// The platform's base error: carries a message text. Errors raised by the
// program derive from it; "general" errors are raised as Exception itself.
class Exception : public std::exception
{
public:
    explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}

    const QString &Message() const noexcept { return FMessage; }
    const char *what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Base of the system's own errors; adds nothing.
class EGFException : public Exception
{
public:
    using Exception::Exception;
};

// Errors of the timekeeping core.
class EStopWatchError : public EGFException
{
public:
    using EGFException::EGFException;
};

// Input/output errors: a file that cannot be opened, read, created or written.
class EInOutError : public Exception
{
public:
    using Exception::Exception;
};

// A conversion that does not fit (assignment from an unsupported source).
class EConvertError : public Exception
{
public:
    using Exception::Exception;
};
