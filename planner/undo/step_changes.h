#pragma once

#include "undo/item_image.h"
#include "undo/row_image.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// One object a step changed: as it was before and as it was after (no image: not there).
template <typename Image>
struct ObjectChange {
    QString key;
    std::optional<Image> before;
    std::optional<Image> after;
};
using ItemChange = ObjectChange<ItemImage>;
using RowChange = ObjectChange<RowImage>;

// The objects of one kind an open step met, in the order it met them, with their images before.
template <typename Image>
class clsWatchedObjects
{
public:
    // The first note of a key (compared as the chart compares keys) counts.
    void Note(const QString &foldedKey, std::optional<Image> before)
    {
        if (m_before.contains(foldedKey))
            return;
        m_order.append(foldedKey);
        m_before.insert(foldedKey, std::move(before));
    }

    // The changes, with `imageNow` giving each key's image after; unchanged objects are left out.
    // Empties the list.
    template <typename Now>
    [[nodiscard]] std::vector<ObjectChange<Image>> Take(Now &&imageNow)
    {
        std::vector<ObjectChange<Image>> changes;
        for (const QString &key : std::as_const(m_order)) {
            std::optional<Image> after = imageNow(key);
            std::optional<Image> before = m_before.take(key);
            if (before != after)
                changes.push_back({key, std::move(before), std::move(after)});
        }
        Clear();
        return changes;
    }

    void Clear()
    {
        m_order.clear();
        m_before.clear();
    }

private:
    QStringList m_order;
    QHash<QString, std::optional<Image>> m_before;
};
