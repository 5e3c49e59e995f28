#pragma once

#include "core/Persistent.h"

#include <functional>
#include <memory>
#include <vector>

// An item of a collection; persistable through its own property table.
class TCollectionItem : public TPersistent
{
public:
    QString ClassName() const override { return QStringLiteral("TCollectionItem"); }
};

// A list of persistable items of one item class, which it owns. The
// property engine stores each item in a section of its own.
class TCollection : public TPersistent
{
public:
    using TItemFactory = std::function<std::unique_ptr<TCollectionItem>()>;

    // makeItem creates a new item of the collection's item class.
    explicit TCollection(TItemFactory makeItem) : FMakeItem(std::move(makeItem)) {}

    QString ClassName() const override { return QStringLiteral("TCollection"); }

    int Count() const { return int(FItems.size()); }
    TCollectionItem &Item(int index) const { return *FItems.at(std::size_t(index)); }
    void Clear() { FItems.clear(); }

    // Appends a new item of the item class and returns it.
    TCollectionItem &Add()
    {
        FItems.push_back(FMakeItem());
        return *FItems.back();
    }

private:
    TItemFactory FMakeItem;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};
