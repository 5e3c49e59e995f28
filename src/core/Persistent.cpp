/*
 * Copying is dispatched twice: Assign hands over to the source's AssignTo, whose base version
 * throws, so one side must override.
 */
#include "core/Persistent.h"

#include "core/Exceptions.h"

void TPersistent::Assign(const TPersistent *source)
{
    if (source != nullptr)
        source->AssignTo(this);
    else
        throw EConvertError(QStringLiteral("Cannot assign a nil to a %1.").arg(ClassName()));
}

void TPersistent::AssignTo(TPersistent *dest) const
{
    throw EConvertError(
        QStringLiteral("Cannot assign a %1 to a %2.").arg(ClassName(), dest->ClassName()));
}
