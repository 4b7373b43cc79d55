#pragma once

#include "summaries/list_text.h"

#include <functional>
#include <vector>

class clsLayoutGrid;

// The list grid's clipboard and export routines. They work on any layout grid whose source model
// holds the appointment table's columns.

// Whole lines selected, else every line.
[[nodiscard]] std::vector<int> LinesToExport(const clsLayoutGrid &grid);
// The visible columns in display order with their headings, and the lines' texts as shown.
[[nodiscard]] ListTexts ShownListTexts(const clsLayoutGrid &grid, const std::vector<int> &lines);

// The clipboard's columns: the visible ones of the selected column range (all columns without a
// column selection), in display order.
[[nodiscard]] std::vector<int> ClipboardColumns(const clsLayoutGrid &grid);
// The clipboard text of the grid's selection. `progress` hears the count of lines gathered every
// ten lines and stops the gathering by returning false; what was gathered is kept.
[[nodiscard]] QString ClipboardText(const clsLayoutGrid &grid,
                                    const std::function<bool(long done, long total)> &progress = {});

// Puts the clipboard text on the clipboard with a progress window "Copy to clipboard".
void Copy2ClipBoard(clsLayoutGrid &grid);
// Clears the line selection and selects every line.
void SelectAllLines(clsLayoutGrid &grid);
// Asks for a file ("Export file ") and writes the lines as HTML or semicolon-separated text.
void ExportGrid(clsLayoutGrid &grid, const QString &title);
// Asks for a file ("Export file ") and writes the lines' appointments as an iCalendar file.
void ExportCalendar(clsLayoutGrid &grid);

// The export dialog's filters, in Qt's notation; the first is the HTML filter.
[[nodiscard]] QString ExportFilters();
// The iCalendar export's filters; the first is the iCalendar filter.
[[nodiscard]] QString CalendarFilters();
