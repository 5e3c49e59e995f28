#pragma once

#include "config/CmdLineParameter.h"

#include <memory>
#include <vector>

// The parsed arguments in command-line order; owns its items.
class TCmdLineParameterList
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }

    // Appends a new parameter and returns its 0-based index.
    int AddParameter(const QString &paramArg, const QString &paramValue);

    void Clear() { FItems.clear(); }

    // The item at a 0-based index; the index must lie in 0 .. Count() - 1.
    const TCmdLineParameter &GetItem(int index) const;

private:
    std::vector<std::unique_ptr<TCmdLineParameter>> FItems;
};
