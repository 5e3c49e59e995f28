#include "config/CmdLineParameterList.h"

#include <QtGlobal>

int TCmdLineParameterList::AddParameter(const QString &paramArg, const QString &paramValue)
{
    FItems.push_back(std::make_unique<TCmdLineParameter>(paramArg, paramValue));
    return Count() - 1;
}

const TCmdLineParameter &TCmdLineParameterList::GetItem(int index) const
{
    Q_ASSERT(index >= 0 && index < Count());
    return *FItems.at(static_cast<std::size_t>(index));
}
