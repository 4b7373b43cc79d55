/*
 * Keeps items in insertion order and their keys in a case-folded set, so a key that differs only
 * in letter case counts as present and is skipped.
 */
#include "store/item_collection.h"

#include "model/gantt_items.h"

clsItemCollection::clsItemCollection(std::initializer_list<ItemPtr> items)
{
    for (const ItemPtr &item : items)
        Add(item);
}

void clsItemCollection::Add(const ItemPtr &item)
{
    if (!item || Contains(item->Key()))
        return;
    m_items.push_back(item);
    m_keys.insert(item->Key().toCaseFolded());
}

bool clsItemCollection::Contains(const QString &key) const
{
    return m_keys.contains(key.toCaseFolded());
}
