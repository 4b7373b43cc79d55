#pragma once

#include <QString>

#include <memory>

class clsStyle;
class clsStyles;

// The style a style key names ("0" the default style, a number a position, else a key), or none;
// nothing is reported, so a layout step can ask before the painter reports what it cannot draw.
[[nodiscard]] std::shared_ptr<clsStyle> findStyle(clsStyles &styles, const QString &styleKey);
