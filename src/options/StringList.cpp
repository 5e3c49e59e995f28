/*
 * Copies the lines of another string list, whatever its class.
 */
#include "options/StringList.h"

void TStringList::Assign(const TPersistent *source)
{
    if (const auto *strings = dynamic_cast<const TStrings *>(source)) {
        QStringList lines;
        for (int i = 0; i < strings->Count(); ++i)
            lines.append(strings->Get(i));
        // Built apart first, so assigning a list to itself keeps its lines.
        FLines = std::move(lines);
        return;
    }
    TStrings::Assign(source);
}
