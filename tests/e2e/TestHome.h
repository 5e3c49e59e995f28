#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

// A private home for the program under test: HOME and the XDG folders point
// into a temporary folder that is removed with the object. The font cache
// lives beside the home, not in it, so that the home holds only what the
// program itself writes.
class TTestHome
{
public:
    TTestHome();

    bool IsValid() const { return FRoot.isValid(); }
    QString Path() const;
    QProcessEnvironment Environment() const;

    // Full path of the first file of that name anywhere in the home; empty
    // when there is none.
    QString FindFile(const QString &fileName) const;

    // Every file in the home, as paths relative to it.
    QStringList AllFiles() const;

private:
    QTemporaryDir FRoot;
};
