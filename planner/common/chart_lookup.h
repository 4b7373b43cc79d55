#pragma once

#include <QString>

#include <memory>

class clsStyle;
class clsStyles;

// The style a reference names (its key, letter case ignored, or its position written as a
// plain decimal number), or none, without reporting anything: the planner asks this where a
// missing style is an expected answer. "0", the built-in default style, is no style of the list.
[[nodiscard]] std::shared_ptr<clsStyle> FindStyle(clsStyles &styles, const QString &styleIndex);
