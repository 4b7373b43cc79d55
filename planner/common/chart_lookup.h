#pragma once

#include "model/keyed_collection.h"

#include <QString>

#include <memory>

class clsRow;
class clsRows;
class clsStyle;
class clsStyles;

// The style a reference names (its key, letter case ignored, or its position written as a
// plain decimal number), or none, without reporting anything: the planner asks this where a
// missing style is an expected answer. "0", the built-in default style, is no style of the list.
[[nodiscard]] std::shared_ptr<clsStyle> FindStyle(clsStyles &styles, const QString &styleIndex);

// A resource named by a user: its key first, then its caption, letter case ignored both ways.
struct ResourceLookup {
    std::shared_ptr<clsRow> row;
    // No row has that key, and two or more have that caption.
    bool ambiguous = false;
};
[[nodiscard]] ResourceLookup FindResource(clsRows &rows, const QString &keyOrCaption);

// The object of a collection with that key (letter case ignored), or none, without reporting
// anything: for keys that may name nothing, such as the row key of an appointment whose resource
// is gone.
template <typename T>
[[nodiscard]] std::shared_ptr<T> FindByKey(const clsKeyedCollection<T> &collection,
                                           const QString &key)
{
    const long position = collection.mp_oEngine().m_lFindIndexByKey(key);
    if (position < 1 || position > collection.mp_oEngine().m_lCount())
        return nullptr;
    return collection.mp_oAt(position);
}
