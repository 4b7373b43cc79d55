#pragma once

#include <QSet>
#include <QString>

#include <memory>
#include <vector>

class clsGanttItem;

// Chart items handed to the store for deletion, in the caller's order and keyed by item key:
// an item whose key is already present is not added again.
class clsItemCollection
{
public:
    using ItemPtr = std::shared_ptr<clsGanttItem>;

    clsItemCollection() = default;
    clsItemCollection(std::initializer_list<ItemPtr> items);

    void Add(const ItemPtr &item);
    [[nodiscard]] bool Contains(const QString &key) const;
    [[nodiscard]] long Count() const { return static_cast<long>(m_items.size()); }
    // 1-based, as every collection of the program.
    [[nodiscard]] const ItemPtr &Item(long position) const { return m_items.at(position - 1); }

    [[nodiscard]] auto begin() const { return m_items.cbegin(); }
    [[nodiscard]] auto end() const { return m_items.cend(); }

private:
    std::vector<ItemPtr> m_items;
    QSet<QString> m_keys; // case-folded
};
