#pragma once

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
