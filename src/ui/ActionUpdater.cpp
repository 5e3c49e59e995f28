/*
 * Runs a given set of rules on request and each time its thread's event dispatcher is about to
 * block.
 */
#include "ui/ActionUpdater.h"

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>
#include <QThread>

TActionUpdater::TActionUpdater(TUpdateRules rules, QObject *parent)
    : QObject(parent), FRules(std::move(rules))
{
    if (auto *dispatcher = QAbstractEventDispatcher::instance(thread()))
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &TActionUpdater::Update,
                Qt::DirectConnection);
}

void TActionUpdater::Update()
{
    if (FRunning || !FRules)
        return;
    // Drops calls made from within the rules; the flag is restored even if a rule throws.
    const QScopedValueRollback<bool> guard(FRunning, true);
    ++FRunCount;
    FRules();
}
