#pragma once

#include "undo/heading_widths.h"
#include "undo/item_image.h"
#include "undo/row_image.h"
#include "undo/style_image.h"
#include "undo/task_list_image.h"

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
using StyleChange = ObjectChange<StyleImage>;

// A value a step changed as a whole, before and after.
template <typename Value>
struct ValueChange {
    Value before;
    Value after;
};

// Everything one user action changed.
struct StepChanges {
    std::vector<ItemChange> items;
    std::vector<RowChange> rows;
    std::vector<StyleChange> styles;
    std::optional<ValueChange<TaskListImage>> tasks;
    // The chart's default appointment style, which the style editor sets.
    std::optional<ValueChange<QString>> defaultItemStyle;
    std::optional<ValueChange<HeadingWidths>> headingWidths;

    [[nodiscard]] bool empty() const
    {
        return items.empty() && rows.empty() && styles.empty() && !tasks && !defaultItemStyle
               && !headingWidths;
    }
};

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

    [[nodiscard]] bool Empty() const { return m_order.isEmpty(); }

private:
    QStringList m_order;
    QHash<QString, std::optional<Image>> m_before;
};

// A value watched as a whole while a step is open: the first note counts.
template <typename Value>
class clsWatchedValue
{
public:
    void Note(Value before)
    {
        if (!m_before)
            m_before = std::move(before);
    }

    // The change, when the value was noted and is no longer what it was. Forgets the note.
    [[nodiscard]] std::optional<ValueChange<Value>> Take(Value now)
    {
        std::optional<ValueChange<Value>> change;
        if (m_before && *m_before != now)
            change = ValueChange<Value>{std::move(*m_before), std::move(now)};
        m_before.reset();
        return change;
    }

    [[nodiscard]] bool Noted() const { return m_before.has_value(); }
    void Clear() { m_before.reset(); }

private:
    std::optional<Value> m_before;
};
