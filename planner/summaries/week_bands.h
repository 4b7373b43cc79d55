#pragma once

#include <QRect>

#include <array>

// Where the weekly summary puts its seven day lists, Monday first: two equal columns of three
// equal bands; Monday to Wednesday down the left, Thursday and Friday in the first two bands on
// the right, and Saturday and Sunday sharing the third band, half its height each.
[[nodiscard]] std::array<QRect, 7> WeekBandRects(const QRect &area);
