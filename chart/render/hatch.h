#pragma once

#include <QLine>
#include <QRect>

#include <vector>

// What a hatch pattern (GRE_BACKGROUNDPATTERN) draws in a box: lines that leave out their end
// point, and runs of single pixels one row high.
struct HatchGeometry {
    std::vector<QLine> lines;
    std::vector<QRect> runs;
};

// The hatch of `pattern` with the spacing `factor` over the box (X1, Y1)–(X2, Y2), kept to the
// part of it that lies in `visible`: inside that part the pixels are exactly those of the whole
// pattern, so a huge box costs only what is shown. The line patterns draw nothing for a factor
// below 1.
[[nodiscard]] HatchGeometry hatchGeometry(long X1, long Y1, long X2, long Y2, int pattern,
                                          long factor, const QRect &visible);
