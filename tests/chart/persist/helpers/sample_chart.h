#pragma once

#include "model/chart_types.h"

#include <QString>
#include <QStringList>

class TavoraChartCtl;

namespace korvane::test {

// 1 March 2024 at hh:mm.
[[nodiscard]] DateTime march2024(int day, int hour = 0, int minute = 0);

// A small chart with something in every stored collection: two row headings, three rows, two
// styles (one with a system colour and its own font), a layer, five items, a time block, two
// tasks, changed core times and a few changed properties.
void fillSmallChart(TavoraChartCtl &control);

// Every resource of a chart as a line of its stored values, the lines sorted: two charts with
// the same lines hold the same resources, whatever their order and ids.
[[nodiscard]] QStringList rowLines(TavoraChartCtl &control);

// Every stored table of a timetable file, row by row in id order, as the sqlite3 shell quotes
// the values: two files with the same dump hold the same timetable.
[[nodiscard]] QStringList dumpTables(const QString &path);
// Both files hold the same rows; a failure shows the first line that differs.
void expectSameTables(const QString &path, const QString &expected);

// The statements a save ran that read or wrote object rows (anything but [Control] and
// [CoreTimes] and the transaction itself).
[[nodiscard]] QStringList objectStatements(const QStringList &statements);

} // namespace korvane::test
