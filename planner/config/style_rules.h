#pragma once

#include "model/model_types.h"

#include <QString>
#include <QStringList>

class clsStyle;
class clsStyles;

// What the style editor does to a style, apart from its window.

// The entries of the border list and the two properties each one stands for.
enum StyleBorderEntry : int { BorderNone = 0, BorderFlat = 1, Border3D = 2 };
[[nodiscard]] const QStringList &BorderEntries();
[[nodiscard]] StyleBorderEntry BorderEntryOf(const clsStyle &style);
void ApplyBorderEntry(clsStyle &style, int entry);

// The alignment lists: entry i is the alignment value i + 1.
[[nodiscard]] const QStringList &HorizontalAlignmentEntries();
[[nodiscard]] const QStringList &VerticalAlignmentEntries();

// The focus rectangle with the caption kept clear of it, or neither.
void ApplyFocusRectangle(clsStyle &style, bool visible);

// What a new style name is: nothing typed, a number (keys must not read as one), the key of a
// style of either kind or the reserved add-on style, or good.
enum class StyleNameCheck { Empty, NotAllowed, InUse, Good };
[[nodiscard]] StyleNameCheck CheckNewStyleName(clsStyles &styles, const QString &trimmedName);

// The first of "new style", "new style 2", "new style 3", ... that no style holds as its key.
[[nodiscard]] QString FirstFreeStyleName(clsStyles &styles);

// The settings a style made with "New" starts with.
void ApplyNewStyleDefaults(clsStyle &style, STE_Usage usage);
