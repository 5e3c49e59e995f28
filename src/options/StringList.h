/*
 * Keeps lines in a QStringList behind the TStrings interface, so code that knows only TStrings can
 * read, clear and refill them.
 */
#pragma once

#include "options/Strings.h"

#include <QStringList>

// A string list held in memory.
class TStringList : public TStrings
{
public:
    TStringList() = default;
    explicit TStringList(QStringList lines) : FLines(std::move(lines)) {}

    QString ClassName() const override { return QStringLiteral("TStringList"); }
    void Assign(const TPersistent *source) override;

    int Count() const override { return int(FLines.size()); }
    // The index must lie between 0 and Count() - 1, as QStringList::at requires.
    QString Get(int index) const override { return FLines.at(index); }
    void Clear() override { FLines.clear(); }
    void Add(const QString &line) override { FLines.append(line); }

    const QStringList &Lines() const { return FLines; }

private:
    QStringList FLines;
};
