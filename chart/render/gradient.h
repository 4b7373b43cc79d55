#pragma once

#include <QColor>

// The colour at step i of n of a linear gradient from `start` to `end`: each component is
// i·(end − start)/n + start, halves rounded to even. With n = 0 the start colour.
[[nodiscard]] QColor gradientColor(const QColor &start, const QColor &end, long i, long n);
