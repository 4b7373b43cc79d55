#pragma once

#include <memory>

class clsStyle;
class clsStyles;

// A style as a user action can change it: a detached copy of every value it has.
struct StyleImage {
    std::shared_ptr<const clsStyle> values;

    // Equal when every value a user or the file can see is equal.
    friend bool operator==(const StyleImage &, const StyleImage &);
};

[[nodiscard]] StyleImage StyleImageOf(const clsStyle &style);
// Gives the style with the image's key the image's values; a style that is gone is added again
// at the end of the list, where the file would give it back.
void RestoreStyle(clsStyles &styles, const StyleImage &image);
