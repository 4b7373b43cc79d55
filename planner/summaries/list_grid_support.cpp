/*
 * Implements the list grid's clipboard and export routines on top of the grid's selection and the
 * records behind the list model. LinesToExport and ClipboardColumns turn the selection into lists
 * of lines and columns, and recordsOf reaches the records. ShownTexts, ClipboardTexts and
 * CalendarEventsOf turn those lines and columns into text. exportLines holds the save dialog,
 * hourglass and failure report that ExportGrid and ExportCalendar share, and Copy2ClipBoard runs
 * ClipboardText under a progress window.
 */
#include "summaries/list_grid_support.h"

#include "common/hourglass.h"
#include "common/report_step.h"
#include "config/grid_layout_view.h"
#include "model/chart_error.h"
#include "prompts/dialogs.h"
#include "prompts/progress_window.h"
#include "summaries/ical_calendar.h"
#include "summaries/list_model.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>

#include <algorithm>

namespace {

// The platform's number for a file that cannot be written.
constexpr long PathFileAccessError = 75;


[[nodiscard]] std::vector<int> allLines(const clsLayoutGrid &grid)
{
    std::vector<int> lines(static_cast<std::size_t>(grid.model()->rowCount()));
    for (int line = 0; line < static_cast<int>(lines.size()); ++line)
        lines[static_cast<std::size_t>(line)] = line;
    return lines;
}

// The grid's lines are the list model's copy of the appointment table.
[[nodiscard]] const ListRecords &recordsOf(const clsLayoutGrid &grid)
{
    // The static empty table lets the function return a reference even when the source model is
    // not a ListModel; the result is then an empty table.
    static const ListRecords none;
    const auto *model = qobject_cast<const ListModel *>(grid.sourceModel());
    return model ? model->records() : none;
}

// Asks for a file ("Export file ") and writes what `content` makes for the path chosen, whole
// or not at all; a failure is reported under `source`.
void exportLines(clsLayoutGrid &grid, const QString &source, const QString &filters,
                 const std::function<QByteArray(const QString &path)> &content)
{
    const QString path =
        ChooseSaveFileName(grid.window(), QStringLiteral("Export file "), QString(), filters);
    // An empty path writes nothing.
    if (path.isEmpty())
        return;
    const HourglassScope hourglass;
    (void)RunStep(source, [&] {
        if (const std::optional<QString> failure = WriteExportBytes(path, content(path)))
            throw ChartError(PathFileAccessError, path + QStringLiteral(": ") + *failure);
    });
}

} // namespace

std::vector<int> LinesToExport(const clsLayoutGrid &grid)
{
    std::vector<int> lines = grid.selectedLines();
    // A selection of whole lines wins; without one every line goes, so the export is empty only
    // when the grid has no rows.
    return lines.empty() ? allLines(grid) : lines;
}

ListTexts ShownListTexts(const clsLayoutGrid &grid, const std::vector<int> &lines)
{
    return ShownTexts(grid.Layout(), recordsOf(grid), lines);
}

std::vector<int> ClipboardColumns(const clsLayoutGrid &grid)
{
    const std::vector<int> selected = grid.selectedColumns();
    std::vector<int> columns = grid.visibleColumnsInDisplayOrder();
    // Without a column selection every visible column goes.
    if (selected.empty())
        return columns;
    // Only the first and last entries of the selection bound the range, so columns between them
    // count even when they are not selected; selecting columns 2 and 5 keeps the visible columns 2
    // to 5 in display order.
    const int first = selected.front();
    const int last = selected.back();
    std::erase_if(columns, [&](int column) { return column < first || column > last; });
    return columns;
}

QString ClipboardText(const clsLayoutGrid &grid,
                      const std::function<bool(long done, long total)> &progress)
{
    const std::vector<int> selected = grid.selectedLines();
    const bool wholeTable = selected.empty();
    // the whole table reports at rows 0, 10, 20 …, a selection at its 10th, 20th … line
    const ListTexts texts =
        ClipboardTexts(grid.Layout(), recordsOf(grid), ClipboardColumns(grid),
                       wholeTable ? allLines(grid) : selected, {progress, wholeTable});
    // exactly one selected line goes without its heading line
    return ClipboardDocument(texts, selected.size() != 1);
}

void Copy2ClipBoard(clsLayoutGrid &grid)
{
    (void)RunStep(QStringLiteral("Sub:bsGridSupport:Copy2ClipBoard"), [&] {
        const long lines = static_cast<long>(LinesToExport(grid).size());
        // The maximum is at least 1, so an empty grid still gives the progress window a range.
        frmProgress progress(QStringLiteral("Copy to clipboard"), std::max(lines, 1L), true,
                             grid.window());
        const QString text = ClipboardText(
            grid, [&](long done, long) { return progress.setValue(done); });
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setText(text);
    });
}

void SelectAllLines(clsLayoutGrid &grid)
{
    grid.clearSelection();
    const int rows = grid.model()->rowCount();
    // An empty model keeps the cleared selection, since index(rows - 1, …) would not be valid.
    if (rows == 0)
        return;
    const QItemSelection all(grid.model()->index(0, 0),
                             grid.model()->index(rows - 1, grid.model()->columnCount() - 1));
    grid.selectionModel()->select(all, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QString ExportFilters()
{
    return QStringLiteral("Internet files (*.html);;Export files (*.csv);;All files (*.*)");
}

QString CalendarFilters()
{
    return QStringLiteral("iCalendar files (*.ics);;All files (*.*)");
}

void ExportGrid(clsLayoutGrid &grid, const QString &title)
{
    exportLines(grid, QStringLiteral("Sub:bsGridSupport:ExportGrid"), ExportFilters(),
                [&](const QString &path) {
                    return ExportDocument(ExportFormatFor(path), title,
                                          ShownListTexts(grid, LinesToExport(grid)));
                });
}

void ExportCalendar(clsLayoutGrid &grid)
{
    exportLines(grid, QStringLiteral("Sub:bsGridSupport:ExportCalendar"), CalendarFilters(),
                [&](const QString &) {
                    return CalendarDocument(CalendarEventsOf(recordsOf(grid), LinesToExport(grid)));
                });
}
