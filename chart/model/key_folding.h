#pragma once

#include <QString>

// Keys are found without regard to letter case: a key is looked up by its case-folded form.
// Keys are nearly always plain ASCII (row keys, braced GUIDs), which fold by lowering A to Z
// alone; a key that is already folded comes back shared, without a copy. Any other character
// sends the whole key through Unicode case folding.
[[nodiscard]] QString foldedKey(const QString &key);
