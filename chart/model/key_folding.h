#pragma once

#include "korvane_gantt_internal.h"

#include <QString>
#include <QStringView>

// Keys are found without regard to letter case: a key is looked up by its case-folded form.
// Keys are nearly always plain ASCII (row keys, braced GUIDs), which fold by lowering A to Z
// alone; a key that is already folded comes back shared, without a copy. Any other character
// sends the whole key through Unicode case folding.
[[nodiscard]] KORVANE_GANTT_INTERNAL QString foldedKey(const QString &key);

// Whether two keys have the same case-folded form, compared without making folded copies of
// plain ASCII keys.
[[nodiscard]] KORVANE_GANTT_INTERNAL bool sameKey(QStringView a, QStringView b);

// A hash of the key's case-folded form: keys that sameKey calls equal hash alike. Plain ASCII
// keys are folded on the fly; any other key is folded in full first.
[[nodiscard]] KORVANE_GANTT_INTERNAL quint32 keyHash(QStringView key);
